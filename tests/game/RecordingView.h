// Stands in for the window that shows a game: notes every call in order, and keeps what a person would
// see of each slot and which timers run.
#pragma once

#include "GameView.h"

#include <QSize>
#include <QStringList>

#include <set>
#include <vector>

class RecordingView : public GameView {
public:
    enum class Side { None, Back, Face };

    struct SlotState {
        Side side = Side::None;
        bool shown = false;
        bool waiting = false;
        bool placed = false;
        bool finderShown = false;
        CardPlace place{};
    };

    QSize ClientSize() const override { return clientSize; }
    void ClearSlot(Slot slot) override;
    void ShowBack(Slot slot) override;
    void ShowFace(Slot slot) override;
    void ShowWaiting(Slot slot, bool waiting) override;
    void PlaceCard(Slot slot, CardPlace place) override;
    void ShowCard(Slot slot, bool shown) override;
    void CardsChanged() override;
    void PairFound() override;
    void PairTurnedBack() override;
    void ShowPlayers() override;
    void ShowFinder(Slot slot) override;
    void RunTimer(GameTimer timer, bool run) override;
    void HidePreview() override;
    void ShowPreview(const QString& fileName) override;
    void ShowResults(const GameResult& result) override;

    const SlotState& at(Slot slot) const { return cells[slot.col][slot.row]; }
    bool runs(GameTimer timer) const { return running.contains(timer); }
    // The running timers by name, in a fixed order: "PairCheck TurnBack Blink ComputerMove".
    QString timers() const;
    // The slots shown: "CxR" when they are exactly the grid of C columns and R rows from the top left,
    // else each slot as "c,r".
    QString shownSlots() const;

    QSize clientSize{800, 600};
    // How many more backs can be read; after them every ShowBack throws, as a window's does when the
    // set's back file has gone. Below zero, every back can be read.
    int readableBacks = -1;
    QStringList calls;
    // Every result told, in order.
    std::vector<GameResult> results;

private:
    void note(const QString& call, Slot slot);
    SlotState& cell(Slot slot) { return cells[slot.col][slot.row]; }

    OneBasedArray<OneBasedArray<SlotState, kMaxRows>, kMaxCols> cells;
    std::set<GameTimer> running;
};
