// zapamo_menu_bar_window: the bare window with a menu bar of the game's shape, the floor of any start-up
// that shows the game's menus: Qt's first text and its menu bar cost what they cost before any of the
// game's own work.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zapamo - abeceda"));
    QMenuBar* bar = window.menuBar();
    QMenu* game = bar->addMenu(QStringLiteral("Hra"));
    for (const char* item : {"Nová", "Přidat sadu…", "Nejlepší výsledky", "Konec"})
        game->addAction(QString::fromUtf8(item));
    QMenu* settings = bar->addMenu(QString::fromUtf8("Nastavení"));
    for (const char* item : {"Velmi lehká", "Lehká", "Střední", "Těžká", "Velmi těžká"})
        settings->addAction(QString::fromUtf8(item))->setCheckable(true);
    settings->addSeparator();
    for (const char* item : {"Jeden hráč", "Dva hráči", "Tři hráči", "Čtyři hráči"})
        settings->addAction(QString::fromUtf8(item))->setCheckable(true);
    bar->addAction(QString::fromUtf8("Výběr"));
    bar->addAction(QStringLiteral("O programu"));
    window.showMaximized();
    return QApplication::exec();
}
