// The menu bar from the keyboard: F10 opens the first menu, the arrow keys go on from there, and once a
// command runs or Escape leaves the menus, the keys go back where they were.
#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QMenuBar;
class QWidget;

class MenuBarKeys : public QObject {
public:
    // Watches the window's keys for the bar; the bar owns this object.
    MenuBarKeys(QWidget* window, QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key is done with.
    bool menuKey(QMenu* menu, int key);
    bool barKey(int key);
    void open();
    void takeKeys();
    void close();
    void giveBackIfIdle();
    void giveBackOnceIdle();
    void leaveMenus();

    QMenuBar* bar;
    // Where the keyboard was before the bar took it, and goes back to.
    QPointer<QWidget> before;
    bool opening = false;
};
