// The computer's memory and its choice of cards.
#include "ComputerPlayer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPercent = 100;

// The chance, in percent, that a remembered card is forgotten at the end of each turn.
int forgetPercentOf(ComputerStrength strength)
{
    switch (strength) {
    case ComputerStrength::Weak:
        return 75;
    case ComputerStrength::Medium:
        return 5;
    case ComputerStrength::Strong:
        break;
    }
    return 0;
}

} // namespace

ComputerPlayer::ComputerPlayer(ComputerStrength strength, RandomDraw random)
    : forgetPercent(forgetPercentOf(strength))
    , random(std::move(random))
{
    // The memory array starts out as zeros, and zero is not kNone, so without this every slot
    // would count as remembered.
    Forget();
}

void ComputerPlayer::Forget()
{
    for (const Slot slot : GridScan(kMaxCols, kMaxRows))
        remembered(slot) = kNone;
}

void ComputerPlayer::Saw(Slot slot, int pair)
{
    remembered(slot) = pair;
}

void ComputerPlayer::TurnEnded(const Board& board)
{
    for (const Slot slot : GridScan(kMaxCols, kMaxRows)) {
        if (remembered(slot) == kNone)
            continue;
        // A found card's Id is kNone on the board. For the rest the draw runs from 0 to 99, so a
        // chance of 75 forgets on 0 to 74. At 0 percent no number is drawn at all, which leaves
        // the generator's sequence untouched.
        if (board.Cards[slot.col][slot.row].Id == kNone || (forgetPercent > 0 && random(kPercent) < forgetPercent))
            remembered(slot) = kNone;
    }
}

std::optional<Slot> ComputerPlayer::FirstCard(const Board& board, QSize grid) const
{
    const std::vector<Slot> candidates = turnable(board, grid);
    std::vector<Slot> ofKnownPairs;
    for (const Slot slot : candidates) {
        const int pair = remembered(slot);
        // Unseen slots all hold kNone, so without the first test two of them would pass for a
        // known pair. Both cards of a known pair end up in the list, and either may be drawn.
        const bool partnerKnown = pair != kNone && std::any_of(candidates.begin(), candidates.end(), [&](Slot other) {
            return other != slot && remembered(other) == pair;
        });
        if (partnerKnown)
            ofKnownPairs.push_back(slot);
    }
    return ofKnownPairs.empty() ? unseenOrAny(candidates) : anyOf(ofKnownPairs);
}

std::optional<Slot> ComputerPlayer::SecondCard(const Board& board, QSize grid, Slot first) const
{
    std::vector<Slot> candidates = turnable(board, grid);
    // The first card must go before the search: if it is remembered, its own slot would match the
    // pair number.
    std::erase_if(candidates, [&](Slot slot) { return slot == first; });
    // The number comes from the board, not from memory, so a first card never seen before still
    // finds its remembered partner.
    const int pair = board.Cards[first.col][first.row].Id;
    for (const Slot slot : candidates) {
        if (remembered(slot) == pair)
            return slot;
    }
    return unseenOrAny(candidates);
}

std::vector<Slot> ComputerPlayer::turnable(const Board& board, QSize grid)
{
    std::vector<Slot> candidates;
    for (const Slot slot : GridScan(grid.width(), grid.height())) {
        const TCard& card = board.Cards[slot.col][slot.row];
        if (card.Id != kNone && !card.FaceUp)
            candidates.push_back(slot);
    }
    return candidates;
}

std::optional<Slot> ComputerPlayer::anyOf(const std::vector<Slot>& candidates) const
{
    // An empty list returns before the draw, so the generator is never asked to choose among zero
    // cards.
    if (candidates.empty())
        return std::nullopt;
    return candidates.at(static_cast<std::size_t>(random(static_cast<int>(candidates.size()))));
}

// A card it has not seen tells it something new; when it has seen them all, any will do.
std::optional<Slot> ComputerPlayer::unseenOrAny(const std::vector<Slot>& candidates) const
{
    std::vector<Slot> unseen;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(unseen),
                 [this](Slot slot) { return remembered(slot) == kNone; });
    return anyOf(unseen.empty() ? candidates : unseen);
}
