// The end of a game: the blink, the results, and every card opening its picture afterwards.
#include "Game.h"

namespace {
// The cards are hidden and shown this many times before the results appear.
constexpr int kBlinkSteps = 6;
} // namespace

bool Game::AllPairsFound() const
{
    for (const auto [col, row] : GridScan(state.Cols, state.Rows)) {
        if (state.Cards[col][row].Id != kNone)
            return false;
    }
    return true;
}

// Each step hides or shows the cards as its count says, rather than flipping what is there: a resize
// shows every card mid-blink, and the blink must still end with the cards shown. Only the cards laid out
// blink: after a refused level the grid's other cells were never placed.
void Game::ToggleCards()
{
    const bool shown = state.BlinkCount % 2 == 0;
    for (const Slot slot : GridScan(state.LaidOutGrid.width(), state.LaidOutGrid.height()))
        view.ShowCard(slot, shown);
}

void Game::BlinkStep()
{
    ++state.BlinkCount;
    ToggleCards();
    if (state.BlinkCount < kBlinkSteps)
        return;
    view.RunTimer(GameTimer::Blink, false);
    view.ShowResults(Result());
    state.Over = true;
}

GameResult Game::Result() const
{
    constexpr qint64 kMsPerSecond = 1000;
    GameResult result;
    result.attempts = state.Attempts;
    result.players = state.PlayerCount;
    result.seconds = static_cast<int>((state.FinishedAt - state.StartedAt) / kMsPerSecond);
    result.level = LevelOfGrid(state.DealtGrid.width(), state.DealtGrid.height()).value_or(kStartLevel);
    if (completeResult)
        completeResult(result);
    return result;
}

// Only cells that held a card of this game open a preview; an empty cell has no picture to show.
void Game::OpenPreview(Slot slot)
{
    if (card(slot).FileName.isEmpty())
        return;
    view.HidePreview();
    view.ShowPreview(card(slot).FileName);
}
