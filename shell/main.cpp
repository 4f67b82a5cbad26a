// Zapamo: a memory card game with pictures from folders beside the program.
#include "shell/Language.h"
#include "shell/Program.h"
#include "TApplication.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char* argv[])
{
    // Fontconfig reads all its configuration the first time a font is asked for, which the first frame
    // would wait for; a thread of its own reads it while the application connects to the display.
    std::thread fontConfiguration(FcInit);
    QApplication application(argc, argv);
    fontConfiguration.join();
    Application.ExeName = QCoreApplication::applicationFilePath();
    const Translations translations = InstallTranslations(InterfaceLanguage(QLocale::system().uiLanguages()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zapamo-window.png")));

    const Program program;
    program.MainForm().showMaximized();
    return QApplication::exec();
}
