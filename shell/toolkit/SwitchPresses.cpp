// One switch's presses, from the keys and the mouse buttons as the window system delivers them.
#include "SwitchPresses.h"

#include "Dispatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// A hand that shakes presses again within this time; a deliberate second press comes later.
constexpr qint64 kTremorMs = 500;
} // namespace

SwitchPresses::SwitchPresses(QObject* parent, TakesPress takesPress, std::function<void()> onPress, Clock clock)
    : QObject(parent)
    , takesPress(std::move(takesPress))
    , onPress(std::move(onPress))
    , clock(std::move(clock))
{
}

void SwitchPresses::SetOn(bool on)
{
    switchedOn = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// The key's release and the mouse's other events belong to the press, so nothing beneath acts on them.
bool SwitchPresses::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!isSwitchKey(key) || !takesPress(watched))
            return false;
        if (event->type() == QEvent::KeyPress && !key.isAutoRepeat())
            press();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (!takesPress(watched))
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            press();
        return true;
    default:
        return false;
    }
}

bool SwitchPresses::isSwitchKey(const QKeyEvent& key)
{
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return plain && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

void SwitchPresses::press()
{
    const qint64 now = clock();
    if (pressTaken && now - lastTaken < kTremorMs)
        return;
    pressTaken = true;
    lastTaken = now;
    RunHandler(onPress);
}
