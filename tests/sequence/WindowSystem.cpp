// What a desktop does between the person and the program, for windows drawn off screen.
#include "sequence/WindowSystem.h"

#include "support/KeyboardTarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
// Clicks go through the window system, which honours modal windows and open popups, and finds the
// widget at the clicked place as it does for a real mouse.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>


void WindowSystem::Press(int key)
{
    if (QWidget* target = KeyboardTarget()) {
        // Alt comes down as the window system reports it: with its own modifier held.
        const Qt::KeyboardModifiers held = key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier;
        QTest::keyPress(target, static_cast<Qt::Key>(key), held);
        QTest::keyRelease(target, static_cast<Qt::Key>(key));
    }
    Settle();
}

void WindowSystem::Type(QChar character)
{
    if (QWidget* target = KeyboardTarget()) {
        const int key = character.toUpper().unicode();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(target, &down);
        if (QWidget* still = KeyboardTarget())
            QApplication::sendEvent(still, &up);
    }
    Settle();
}

void WindowSystem::Click(QWidget* window, QPoint at)
{
    const bool blocked = QApplication::activePopupWidget()
                         || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window);
    if (!blocked && QApplication::activeWindow() != window)
        activate(window);
    QWidget* widget = WidgetAt(window, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->mapFrom(window, inside(window, at)));
    Settle();
}

// The widget at that place in the window, whatever lies over it on a screen.
QWidget* WindowSystem::WidgetAt(QWidget* window, QPoint at) const
{
    QWidget* widget = window->childAt(inside(window, at));
    return widget ? widget : window;
}

void WindowSystem::Settle()
{
    QCoreApplication::processEvents();
    if (!QApplication::activePopupWidget()) {
        QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible()) {
            if (QWidget* next = nextToActivate())
                activate(next);
        }
    }
    rememberActive();
}

void WindowSystem::activate(QWidget* window)
{
    window->activateWindow();
    QCoreApplication::processEvents();
}

void WindowSystem::rememberActive()
{
    QWidget* active = QApplication::activeWindow();
    std::erase_if(lastUsed, [active](const QPointer<QWidget>& window) { return !window || window == active; });
    if (active)
        lastUsed.insert(lastUsed.begin(), active);
}

// A modal window keeps the keyboard while it is open; otherwise the last window used that is still shown.
QWidget* WindowSystem::nextToActivate() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (const QPointer<QWidget>& window : lastUsed) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}
