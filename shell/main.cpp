// Zapamo: a memory card game with pictures from folders beside the program.
#include "shell/TApplication.h"
#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Application.ExeName = QCoreApplication::applicationFilePath();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zapamo-window.png")));

    TForm1 mainForm;
    Form1 = &mainForm;
    TForm2 aboutDialog;
    Form2 = &aboutDialog;
    TForm3 resultsDialog;
    Form3 = &resultsDialog;

    mainForm.showMaximized();
    return QApplication::exec();
}
