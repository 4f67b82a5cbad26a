// Zapamo: a memory card game with pictures from folders beside the program.
#include "shell/Language.h"
#include "shell/Program.h"
#include "shell/StartAhead.h"
#include "HeldMemory.h"
#include "TApplication.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <optional>
#include <thread>

int main(int argc, char* argv[])
{
    HoldFreedMemory();
    // Fontconfig reads all its configuration the first time a font is asked for, which the first frame
    // would wait for; a thread of its own reads it while the application connects to the display.
    std::thread fontConfiguration(FcInit);
    // Qt takes the first thread that makes one of its objects for its main thread; it must be this one, or
    // the window is never painted.
    QThread::currentThread();
    // The sets beside the program are listed, and the start set's back decoded, while the application
    // connects to the display. The kernel names the program's file before Qt can.
    Application.ExeName = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    std::optional<StartAhead> ahead;
    if (!Application.ExeName.isEmpty())
        ahead.emplace(Application.Folder());
    QApplication application(argc, argv);
    fontConfiguration.join();
    if (!ahead) {
        Application.ExeName = QCoreApplication::applicationFilePath();
        ahead.emplace(Application.Folder());
    }
    const Translations translations = InstallTranslations(InterfaceLanguage(QLocale::system().uiLanguages()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zapamo-window.png")));

    const Program program(*ahead);
    program.MainForm().showMaximized();
    return QApplication::exec();
}
