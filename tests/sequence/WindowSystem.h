// What a desktop does between the person and the program, for windows drawn off screen: keys go to
// whatever has the keyboard, a click goes through the window system to the widget at that place and
// first makes its window active, and when the active window goes the last one used takes its place.
#pragma once

#include <QPoint>
#include <QPointer>

#include <vector>

class QWidget;

class WindowSystem {
public:
    void Press(int key);
    void Type(QChar character);
    // A left click at a point of a window; a window behind a modal one or an open popup stays as it is.
    void Click(QWidget* window, QPoint at);
    void Click(QWidget* widget);
    // Lets every queued event happen, then gives the keyboard back to a window if none has it.
    void Settle();

private:
    void activate(QWidget* window);
    void rememberActive();
    QWidget* nextToActivate() const;

    std::vector<QPointer<QWidget>> lastUsed; // top-level windows, the most recently active first
};
