// What a desktop does between the person and the program, for windows drawn off screen: keys go to
// whatever has the keyboard, a click goes through the window system to the widget at that place and
// first makes its window active, and when the active window goes the last one used takes its place.
#pragma once

#include "sequence/Desktop.h"

#include <QPointer>

#include <vector>

class WindowSystem : public Desktop {
public:
    void Press(int key) override;
    void Type(QChar character) override;
    // A window behind a modal one or an open popup stays as it is.
    void Click(QWidget* window, QPoint at) override;
    using Desktop::Click;
    QWidget* WidgetAt(QWidget* window, QPoint at) const override;
    // Lets every queued event happen, then gives the keyboard back to a window if none has it.
    void Settle() override;

private:
    void activate(QWidget* window);
    void rememberActive();
    QWidget* nextToActivate() const;

    std::vector<QPointer<QWidget>> lastUsed; // top-level windows, the most recently active first
};
