// A repeating timer: enabling starts a full interval, disabling drops any pending tick.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class TTimer : public QObject {
public:
    TTimer(int intervalMs, std::function<void()> onTimer);

    int Interval() const { return timer.interval(); }
    bool Enabled() const { return timer.isActive(); }
    // Enabling a running timer leaves its interval running, as re-enabling changes nothing.
    void SetEnabled(bool enabled);
    // A running timer starts a full new interval.
    void SetInterval(int intervalMs) { timer.setInterval(intervalMs); }
    // The tick handler, for callers that drive ticks themselves.
    const std::function<void()>& OnTimer() const { return onTimer; }

private:
    QTimer timer;
    std::function<void()> onTimer;
};
