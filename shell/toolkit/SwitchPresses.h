// One switch, as the window system delivers it: Space, Enter, or a press of any mouse button, each one
// press. A key held down is one press, and a press that comes too soon after the last one taken is a
// tremor, not a second choice. While on, what the switch sends does nothing else.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

class SwitchPresses : public QObject {
public:
    // Whether the switch's press reaching this widget is the player's: the game's own windows take it,
    // the menus and a list being typed into do not.
    using TakesPress = std::function<bool(QObject* receiver)>;

    // Milliseconds from any fixed point, for the time between presses.
    using Clock = std::function<qint64()>;

    // Off until turned on; the parent owns this object.
    SwitchPresses(QObject* parent, TakesPress takesPress, std::function<void()> onPress, Clock clock);

    // While on it watches the whole program, before every other watcher, so the board's keys never see
    // what the switch sends.
    void SetOn(bool on);
    bool On() const { return switchedOn; }
    // A test that plays at its own pace gives a clock of its own.
    void SetClock(Clock clock) { this->clock = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isSwitchKey(const QKeyEvent& key);
    void press();

    TakesPress takesPress;
    std::function<void()> onPress;
    Clock clock;
    bool switchedOn = false;
    bool pressTaken = false;
    qint64 lastTaken = 0;
};
