// What lies between the person and the program: keys go to whatever has the keyboard, a click goes to the
// window at its place, and the program handles each before the person does the next thing.
#pragma once

#include <QChar>
#include <QPoint>

class QWidget;

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void Press(int key) = 0;
    virtual void Type(QChar character) = 0;
    // A left click at a point of a window, held inside the window.
    virtual void Click(QWidget* window, QPoint at) = 0;
    // A left click at the middle of a widget.
    void Click(QWidget* widget);
    // What a click at a point of a window reaches, or nullptr.
    virtual QWidget* WidgetAt(QWidget* window, QPoint at) const = 0;
    // Lets the program handle everything the last step set going.
    virtual void Settle() = 0;

protected:
    // The point held inside the window.
    static QPoint inside(const QWidget* window, QPoint at);
};
