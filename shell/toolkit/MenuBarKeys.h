// The menu bar from the keyboard: F10 opens the first menu, the arrow keys go on from there, and Enter
// or Space runs a command that sits on the bar itself, which Qt's own style leaves to the mouse.
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

class MenuBarKeys : public QObject {
public:
    // Watches the window's keys for the bar; the bar owns this object.
    MenuBarKeys(QWidget* window, QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void close();
    void giveBackIfIdle();

    QMenuBar* bar;
    // Where the keyboard was before F10, and goes back to.
    QPointer<QWidget> before;
    bool opening = false;
};
