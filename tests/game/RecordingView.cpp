// Stands in for the window that shows a game: notes every call in order, and keeps what a person would
// see of each slot and which timers run.
#include "RecordingView.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Column comes first and both count from one, as the cells do, so the slot in the second column of
// the top row reads "2,1".
QString slotText(Slot slot)
{
    return QStringLiteral("%1,%2").arg(slot.col).arg(slot.row);
}

QString timerName(GameTimer timer)
{
    switch (timer) {
    case GameTimer::PairCheck:
        return QStringLiteral("PairCheck");
    case GameTimer::TurnBack:
        return QStringLiteral("TurnBack");
    case GameTimer::Blink:
        return QStringLiteral("Blink");
    case GameTimer::ComputerMove:
        return QStringLiteral("ComputerMove");
    }
    return {};
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

void RecordingView::note(const QString& call, Slot slot)
{
    calls << call + u' ' + slotText(slot);
}

// Resets the whole record, not the side alone: within this class, only this takes finderShown and
// placed back to false once they are set.
void RecordingView::ClearSlot(Slot slot)
{
    note(QStringLiteral("clear"), slot);
    cell(slot) = SlotState{};
}

void RecordingView::ShowBack(Slot slot)
{
    note(QStringLiteral("back"), slot);
    // The call is already noted, so a back that fails still stands in the list while the slot
    // keeps its old side. With readableBacks at 2, two calls pass, counting it down to 0, and the
    // third throws; a negative count is never lowered.
    if (readableBacks == 0)
        throw std::runtime_error("the back cannot be read");
    if (readableBacks > 0)
        --readableBacks;
    cell(slot).side = Side::Back;
}

void RecordingView::ShowFace(Slot slot)
{
    note(QStringLiteral("face"), slot);
    cell(slot).side = Side::Face;
}

void RecordingView::ShowWaiting(Slot slot, bool waiting)
{
    note(QStringLiteral("waiting %1").arg(onOff(waiting)), slot);
    cell(slot).waiting = waiting;
}

// Placing a card also shows it, and hiding it later keeps its place.
void RecordingView::PlaceCard(Slot slot, CardPlace place)
{
    note(QStringLiteral("place"), slot);
    SlotState& state = cell(slot);
    state.placed = true;
    state.place = place;
    state.shown = true;
}

void RecordingView::ShowCard(Slot slot, bool shown)
{
    note(QStringLiteral("show %1").arg(onOff(shown)), slot);
    cell(slot).shown = shown;
}

void RecordingView::CardsChanged()
{
    calls << QStringLiteral("changed");
}

void RecordingView::PairFound()
{
    calls << QStringLiteral("found");
}

void RecordingView::PairTurnedBack()
{
    calls << QStringLiteral("turned back");
}

void RecordingView::ShowPlayers()
{
    calls << QStringLiteral("players");
}

void RecordingView::ShowFinder(Slot slot)
{
    note(QStringLiteral("finder"), slot);
    cell(slot).finderShown = true;
}

void RecordingView::RunTimer(GameTimer timer, bool run)
{
    calls << QStringLiteral("timer %1 %2").arg(timerName(timer), onOff(run));
    // A set holds a timer once, so one stop ends it however often it was started, though every
    // call is noted.
    if (run)
        running.insert(timer);
    else
        running.erase(timer);
}

void RecordingView::HidePreview()
{
    calls << QStringLiteral("hide preview");
}

void RecordingView::ShowPreview(const QString& fileName)
{
    calls << QStringLiteral("preview ") + fileName;
}

void RecordingView::ShowResults(const GameResult& result)
{
    calls << QStringLiteral("results %1").arg(result.attempts);
    results.push_back(result);
}

QString RecordingView::timers() const
{
    QStringList names;
    // This list fixes the order of the names, whatever order the timers were started in.
    for (const GameTimer timer : {GameTimer::PairCheck, GameTimer::TurnBack, GameTimer::Blink, GameTimer::ComputerMove}) {
        if (runs(timer))
            names << timerName(timer);
    }
    return names.join(u' ');
}

QString RecordingView::shownSlots() const
{
    QStringList shown;
    int cols = 0;
    int rows = 0;
    for (const Slot slot : GridScan(kMaxCols, kMaxRows)) {
        if (!at(slot).shown)
            continue;
        shown << slotText(slot);
        cols = std::max(cols, slot.col);
        rows = std::max(rows, slot.row);
    }
    // Each shown slot lies within cols by rows, so the count reaches their product only when that
    // grid is full. Slots 1,1 2,1 and 1,2 make 3 against 2 * 2 and are listed singly; with none
    // shown, 0 equals 0 and the text is empty.
    if (shown.size() == cols * rows)
        return cols == 0 ? QString() : QStringLiteral("%1x%2").arg(cols).arg(rows);
    return shown.join(u' ');
}
