// Zapamo: a memory card game with pictures from folders beside the program.
#include "shell/Language.h"
#include "shell/Program.h"
#include "TApplication.h"
#include "shell/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Application.ExeName = QCoreApplication::applicationFilePath();
    const Translations translations = InstallTranslations(InterfaceLanguage(QLocale::system().uiLanguages()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zapamo-window.png")));

    const Program program;
    program.MainForm().showMaximized();
    return QApplication::exec();
}
