// Holds the game's timers still; their ticks come only as steps of the sequence.
#include "sequence/FrozenTimers.h"

#include "TTimer.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdint>

FrozenTimers::FrozenTimers()
{
    QCoreApplication::instance()->installEventFilter(this);
}

FrozenTimers::~FrozenTimers()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void FrozenTimers::Freeze(const TTimer& timer)
{
    frozen.push_back(&timer);
}

bool FrozenTimers::eventFilter(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Timer && belongsToFrozen(watched);
}

// A TTimer keeps the clock's timer as a member of its own, so that timer lies inside the TTimer object;
// nothing else of the program does.
bool FrozenTimers::belongsToFrozen(const QObject* object) const
{
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    for (const TTimer* timer : frozen) {
        const auto start = reinterpret_cast<std::uintptr_t>(timer);
        if (address > start && address < start + sizeof(TTimer))
            return true;
    }
    return false;
}
