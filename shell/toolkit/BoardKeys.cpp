// Keyboard play on the board: the arrow keys move a focus mark over the grid's slots, and Space or Enter
// does to the marked slot what a click on it does.
#include "BoardKeys.h"

#include "FrameMark.h"
#include "TImage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

// Longer than a person leaves between the letters of a word, shorter than a deliberate pause.
constexpr qint64 kTypingPauseMs = 600;

// The mark is a frame around the card as drawn, which may be narrower than its slot, so the card itself
// looks as it always does: a thick yellow line edged in black, which stays visible on any picture and on
// the board's colour.
const QList<FrameMark::Line> kMarkLines = {{Qt::black, 1}, {QColor(255, 215, 0), 3}, {Qt::black, 1}};
constexpr int kMarkDistance = 2;

// To assistive tools the board is one group that holds the cards.
QAccessibleInterface* accessibleBoard(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->findChild<BoardKeys*>(QString(), Qt::FindDirectChildrenOnly))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Grouping);
}

} // namespace

BoardKeys::BoardKeys(QWidget* board, GridSize gridSize, SlotControl slotControl)
    : QObject(board)
    , board(board)
    , mark(new FrameMark(board, kMarkLines, kMarkDistance))
    , gridSize(std::move(gridSize))
    , slotControl(std::move(slotControl))
    , typingClock([] {
        using namespace std::chrono;
        return static_cast<qint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    })
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(accessibleBoard), true);
    mark->setObjectName(QStringLiteral("focusMark"));
    board->setFocusPolicy(Qt::StrongFocus);
    // Watches the whole program: a click anywhere puts the mark away, as focus rings go when the mouse
    // is used, and the marked card may move or hide.
    qApp->installEventFilter(this);
}

QPoint BoardKeys::FocusedSlot() const
{
    return {col, row};
}

bool BoardKeys::MarkShown() const
{
    return mark->isVisible();
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (keyboardInUse) {
            keyboardInUse = false;
            updateMark();
        }
        break;
    case QEvent::KeyPress:
        if (watched == board && isRestOfTyping(*static_cast<QKeyEvent*>(event)))
            return true;
        if (watched == board && handleKey(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == board)
            updateMark();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == watchedControl)
            updateMark();
        break;
    default:
        // A card turned face up may have another shape than its back.
        if (event->type() == TImage::PictureChangedEvent() && watched == watchedControl)
            updateMark();
        break;
    }
    return false;
}

void BoardKeys::IgnoreTheRestOfTyping()
{
    ignoringTyping = true;
    lastTypedKey = typingClock();
}

// Each key typed within the pause keeps the word going; a key after it, or one that types nothing (an
// arrow), ends it.
bool BoardKeys::isRestOfTyping(const QKeyEvent& key)
{
    if (!ignoringTyping)
        return false;
    const qint64 now = typingClock();
    if (key.text().isEmpty() || now - lastTypedKey > kTypingPauseMs) {
        ignoringTyping = false;
        return false;
    }
    lastTypedKey = now;
    return true;
}

bool BoardKeys::handleKey(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QSize grid = gridSize();
    switch (key.key()) {
    case Qt::Key_Left:
        moveTo(col - 1, row);
        break;
    case Qt::Key_Right:
        moveTo(col + 1, row);
        break;
    case Qt::Key_Up:
        moveTo(col, row - 1);
        break;
    case Qt::Key_Down:
        moveTo(col, row + 1);
        break;
    case Qt::Key_Home:
        moveTo(1, row);
        break;
    case Qt::Key_End:
        moveTo(grid.width(), row);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        markSlot(col, row);
        if (TImage* control = focusedControl()) {
            control->Activate();
            // What the card shows now: a screen reader does not speak a changed name of its own accord.
            announceFocus();
        }
        break;
    default:
        return false;
    }
    return true;
}

// The mark stays inside the grid, which a new level may have made smaller; a card newly marked is
// announced, one marked again is not.
void BoardKeys::moveTo(int newCol, int newRow)
{
    if (markSlot(newCol, newRow))
        announceFocus();
}

bool BoardKeys::markSlot(int newCol, int newRow)
{
    const QSize grid = gridSize();
    const QPoint before(col, row);
    const bool markWasShown = MarkShown();
    col = std::clamp(newCol, 1, std::max(1, grid.width()));
    row = std::clamp(newRow, 1, std::max(1, grid.height()));
    keyboardInUse = true;
    updateMark();
    return MarkShown() && (!markWasShown || QPoint(col, row) != before);
}

// To assistive tools the marked card has the focus, while the keys stay with the board. A screen reader
// speaks an object that takes the focus, but not one that takes it again, so the card's interface is
// made anew first.
void BoardKeys::announceFocus()
{
    TImage* control = focusedControl();
    if (!control || !board->hasFocus())
        return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

TImage* BoardKeys::focusedControl() const
{
    const QSize grid = gridSize();
    if (col > grid.width() || row > grid.height())
        return nullptr;
    return slotControl(col, row);
}

void BoardKeys::updateMark()
{
    TImage* control = focusedControl();
    watchedControl = control;
    if (keyboardInUse && board->hasFocus() && control)
        mark->Surround(control->DrawnArea().translated(control->Left(), control->Top()));
    else
        mark->hide();
}
