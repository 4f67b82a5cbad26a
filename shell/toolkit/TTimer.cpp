// A repeating timer: enabling starts a full interval, disabling drops any pending tick.
#include "TTimer.h"

#include "Dispatch.h"

TTimer::TTimer(int intervalMs, std::function<void()> onTimer)
    : onTimer(std::move(onTimer))
{
    timer.setInterval(intervalMs);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, [this] { RunHandler(this->onTimer); });
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == timer.isActive())
        return;
    if (enabled)
        timer.start();
    else
        timer.stop();
}
