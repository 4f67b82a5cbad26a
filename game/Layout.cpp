// Sizing and placing the cards of the grid in the view's client area.
#include "Game.h"

namespace {
// The margin at the left and top, and the gap between cards.
constexpr int kMargin = 20;
} // namespace

QSize CardSize(QSize client, int cols, int rows)
{
    return {(client.width() - kMargin) / cols - kMargin, (client.height() - kMargin) / rows - kMargin};
}

// Only places cards: a turn under way stays as it is, so a resize never breaks a pending pair.
void Game::LayoutBoard()
{
    const QSize card = CardSize(view.ClientSize(), state.Cols, state.Rows);
    const int cellWidth = card.width() + kMargin;
    const int cellHeight = card.height() + kMargin;
    for (const Slot slot : GridScan(state.Cols, state.Rows)) {
        view.PlaceCard(slot, {kMargin + (slot.col - 1) * cellWidth, kMargin + (slot.row - 1) * cellHeight,
                              card.width(), card.height()});
    }
    hideEmptySlotsOutsideTheGrid();
    state.LaidOutGrid = QSize(state.Cols, state.Rows);
    view.CardsChanged();
}

// After refused levels a larger grid may have been laid out; its cells without a card would lie where
// the grid once was, over the cards of the grid now laid out, and take their clicks.
void Game::hideEmptySlotsOutsideTheGrid()
{
    for (const Slot slot : GridScan(kMaxCols, kMaxRows)) {
        if ((slot.col > state.Cols || slot.row > state.Rows) && card(slot).Id == kNone)
            view.ShowCard(slot, false);
    }
}
