// Zapamo: a memory card game with pictures from folders beside the program.
#include "shell/Language.h"
#include "shell/Program.h"
#include "shell/StartAhead.h"
#include "TApplication.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace {

// Runs a step once the window's first frame has been painted: work the person cannot see sooner then
// does not hold up the first sight of the game.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> step) : step(std::move(step)) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && step) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(step, nullptr));
        }
        return false;
    }

private:
    std::function<void()> step;
};

} // namespace

int main(int argc, char* argv[])
{
    // Fontconfig reads all its configuration the first time a font is asked for, which the first frame
    // would wait for; a thread of its own reads it while the application connects to the display.
    std::thread fontConfiguration(FcInit);
    // The sets beside the program are listed, and the start set's back decoded, while the application
    // connects to the display. The kernel names the program's file before Qt can.
    // Qt takes the first thread that makes one of its objects for the main one; this one must be it, or the
    // window is never painted.
    QThread::currentThread();
    Application.ExeName = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    std::optional<StartAhead> ahead;
    if (!Application.ExeName.isEmpty())
        ahead.emplace(Application.Folder());
    QApplication application(argc, argv);
    fontConfiguration.join();
    // The first control made wakes the accessibility bridge, which waits for a connection to the session
    // bus (or, where there is none, for a failed try at starting one); that connection is made meanwhile.
    const auto sessionBus = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    if (!ahead) {
        Application.ExeName = QCoreApplication::applicationFilePath();
        ahead.emplace(Application.Folder());
    }
    const Translations translations = InstallTranslations(InterfaceLanguage(QLocale::system().uiLanguages()));

    const Program program(*ahead);
    // Reading the icon wakes Qt's image plugins, which nothing in the first frame needs.
    const AfterFirstPaint icon(program.MainForm(),
                               [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zapamo-window.png"))); });
    program.MainForm().showMaximized();
    return QApplication::exec();
}
