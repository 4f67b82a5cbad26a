// Sizing and placing the cards of the grid in the main window's client area.
#include "shell/Unit1.h"

#include "TImage.h"

namespace {
// The margin at the left and top, and the gap between cards.
constexpr int kMargin = 20;
} // namespace

// Only places cards: a turn under way stays as it is, so a resize never breaks a pending pair. The first
// card keeps being known by its place, so that place moves with it.
void TForm1::LayoutBoard()
{
    const int cellWidth = (ClientWidth() - kMargin) / Cols;
    const int cellHeight = (ClientHeight() - kMargin) / Rows;
    for (const auto [col, row] : GridScan(Cols, Rows)) {
        TImage& image = *Cards[col][row].Image;
        image.SetHeight(cellHeight - kMargin);
        image.SetWidth(cellWidth - kMargin);
        image.SetTop(kMargin + (row - 1) * cellHeight);
        image.SetLeft(kMargin + (col - 1) * cellWidth);
        image.SetVisible(true);
        image.SetProportional(true);
    }
    hideEmptySlotsOutsideTheGrid();
    laidOutGrid = QSize(Cols, Rows);
    if (TurnState == kFirstCardTurned) {
        FirstLeft = Cards[FirstCol][FirstRow].Image->Left();
        FirstTop = Cards[FirstCol][FirstRow].Image->Top();
    }
    describeCards();
}

// After refused levels a larger grid may have been laid out; its cells without a card would lie where
// the grid once was, over the cards of the grid now laid out, and take their clicks.
void TForm1::hideEmptySlotsOutsideTheGrid()
{
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        if ((col > Cols || row > Rows) && Cards[col][row].Id == kNone)
            Cards[col][row].Image->SetVisible(false);
    }
}

void TForm1::FormResize()
{
    LayoutBoard();
}
