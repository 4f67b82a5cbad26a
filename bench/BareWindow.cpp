// zapamo_bare_window: the floor of start-up, a bare Qt main window shown maximized, started as the game is.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
