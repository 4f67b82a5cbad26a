// The computer as a player: it remembers the cards it has seen turned, by either player, forgets each at
// the end of a turn with the chance its strength sets, and chooses its two cards from what it remembers.
// Its every choice is a draw of the generator it is given, so a seed pins its play.
#pragma once

#include "Board.h"
#include "Random.h"

#include <QSize>

#include <optional>
#include <vector>

enum class ComputerStrength { Weak, Medium, Strong };

class ComputerPlayer {
public:
    ComputerPlayer(ComputerStrength strength, RandomDraw random);

    // A new deal: nothing is remembered.
    void Forget();
    // A card shown face up, by whichever player turned it.
    void Saw(Slot slot, int pair);
    // A turn ended: found cards leave its memory, and each card still in it is forgotten by chance.
    void TurnEnded(const Board& board);
    // The cards it turns, among the cards in play inside the grid: one of a pair it knows whenever it
    // knows one, else one it has not seen; the second is the first one's partner when it remembers it.
    // None when no card is left to turn.
    std::optional<Slot> FirstCard(const Board& board, QSize grid) const;
    std::optional<Slot> SecondCard(const Board& board, QSize grid, Slot first) const;

    bool Remembers(Slot slot) const { return remembered(slot) != kNone; }

private:
    int& remembered(Slot slot) { return memory[slot.col][slot.row]; }
    int remembered(Slot slot) const { return memory[slot.col][slot.row]; }
    // Cards in play that can be turned now: dealt, not found and not face up.
    static std::vector<Slot> turnable(const Board& board, QSize grid);
    std::optional<Slot> anyOf(const std::vector<Slot>& candidates) const;
    std::optional<Slot> unseenOrAny(const std::vector<Slot>& candidates) const;

    int forgetPercent;
    RandomDraw random;
    // The pair each slot's card showed when it was seen, or kNone.
    OneBasedArray<OneBasedArray<int, kMaxRows>, kMaxCols> memory;
};
