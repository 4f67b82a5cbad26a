// Keyboard play on the board: the arrow keys move a focus mark over the grid's slots, and Space or Enter
// does to the marked slot what a click on it does.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class FrameMark;
class QKeyEvent;
class TImage;

class BoardKeys : public QObject {
    Q_OBJECT

public:
    // The grid's size in columns and rows, and the control of a slot (column, row, both from 1).
    using GridSize = std::function<QSize()>;
    using SlotControl = std::function<TImage*(int col, int row)>;

    // Makes the board a focusable surface and watches its keys; the board owns this object.
    BoardKeys(QWidget* board, GridSize gridSize, SlotControl slotControl);

    // The marked slot: column and row.
    QPoint FocusedSlot() const;
    // The mark shows only while the board has the keyboard and a key has been used since the last click.
    bool MarkShown() const;
    // The rest of a name typed into a list that chose a set on its first letters and hid: the keys that
    // come on the board without a pause in the typing do nothing there.
    void IgnoreTheRestOfTyping();
    // Milliseconds from any fixed point, for the pause in typing; a test that plays steps at its own pace
    // gives a clock of its own.
    using Clock = std::function<qint64()>;
    void SetTypingClock(Clock clock) { typingClock = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    bool isRestOfTyping(const QKeyEvent& key);
    void moveTo(int col, int row);
    // Marks the slot, inside the grid; true when a card is marked that was not before.
    bool markSlot(int col, int row);
    void updateMark();
    void announceFocus();
    TImage* focusedControl() const;

    QWidget* board;
    FrameMark* mark;
    GridSize gridSize;
    SlotControl slotControl;
    TImage* watchedControl = nullptr;
    int col = 1;
    int row = 1;
    bool keyboardInUse = false;
    bool ignoringTyping = false;
    qint64 lastTypedKey = 0;
    Clock typingClock;
};
