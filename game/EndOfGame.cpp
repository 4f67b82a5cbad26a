// The end of a game: the blink, the results dialog, and every card opening its picture afterwards.
#include "shell/Unit1.h"

#include "TImage.h"
#include "TLabel.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {
// The cards are hidden and shown this many times before the results appear.
constexpr int kBlinkSteps = 6;
} // namespace

bool TForm1::AllPairsFound() const
{
    for (const auto [col, row] : GridScan(Cols, Rows)) {
        if (Cards[col][row].Id != kNone)
            return false;
    }
    return true;
}

// Each step hides or shows the cards as its count says, rather than flipping what is there: a resize
// shows every card mid-blink, and the blink must still end with the cards shown. Only the cards laid out
// blink: after a refused level the grid's other cells were never placed.
void TForm1::ToggleCards()
{
    const bool shown = BlinkCount % 2 == 0;
    for (const auto [col, row] : GridScan(laidOutGrid.width(), laidOutGrid.height()))
        Cards[col][row].Image->SetVisible(shown);
}

void TForm1::Ti3Timer()
{
    ++BlinkCount;
    ToggleCards();
    if (BlinkCount < kBlinkSteps)
        return;
    Ti3.SetEnabled(false);
    Form3->_pp->SetCaption(QString::number(Attempts));
    Form3->ShowModal();
    // Only cells that held a card of this game open a preview; an empty cell has no picture to show.
    for (const auto [col, row] : GridScan(Cols, Rows)) {
        TCard& card = Cards[col][row];
        if (!card.FileName.isEmpty())
            card.Image->SetOnClick([this](TImage& sender) { PreviewClick(sender); });
    }
}

// After the game each card is a thumbnail: its picture opens at natural size in the preview window.
void TForm1::PreviewClick(TImage& Sender)
{
    Form4->Hide();
    if (!findSlotAt(Sender, FirstCol, FirstRow))
        return;
    TImage& im = *Form4->im;
    im.Picture.LoadFromFile(Cards[FirstCol][FirstRow].FileName);
    im.SetHeight(im.Picture.Height());
    im.SetWidth(im.Picture.Width());
    Form4->SetClientWidth(im.Left() * 2 + im.Width());
    Form4->SetClientHeight(im.Top() * 2 + im.Height());
    Form4->Show();
}
