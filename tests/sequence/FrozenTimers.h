// Holds the game's timers still: they stay enabled as the game sets them, but their ticks never come
// from the clock, only as steps of the sequence, so that a run does the same every time.
#pragma once

#include <QObject>

#include <vector>

class TTimer;

class FrozenTimers : public QObject {
public:
    // Watches every event of the program; ends its watch when destroyed.
    FrozenTimers();
    ~FrozenTimers() override;
    FrozenTimers(const FrozenTimers&) = delete;
    FrozenTimers& operator=(const FrozenTimers&) = delete;

    void Freeze(const TTimer& timer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToFrozen(const QObject* object) const;

    std::vector<const TTimer*> frozen;
};
