// What lies between the person and the program.
#include "sequence/Desktop.h"

#include <QWidget>

#include <algorithm>

// Turns a click on a widget into one at its middle, in its window's coordinates, and clamps points
// into a window.
void Desktop::Click(QWidget* widget)
{
    QWidget* window = widget->window();
    Click(window, widget->mapTo(window, widget->rect().center()));
}

QPoint Desktop::inside(const QWidget* window, QPoint at)
{
    return {std::clamp(at.x(), 0, std::max(0, window->width() - 1)),
            std::clamp(at.y(), 0, std::max(0, window->height() - 1))};
}
