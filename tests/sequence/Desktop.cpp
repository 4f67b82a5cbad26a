// What lies between the person and the program.
#include "sequence/Desktop.h"

#include <QWidget>

void Desktop::Click(QWidget* widget)
{
    QWidget* window = widget->window();
    Click(window, widget->mapTo(window, widget->rect().center()));
}
