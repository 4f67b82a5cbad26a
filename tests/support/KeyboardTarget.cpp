// Where the window system sends a key.
#include "support/KeyboardTarget.h"

#include <QApplication>
#include <QWidget>

QWidget* KeyboardTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}
