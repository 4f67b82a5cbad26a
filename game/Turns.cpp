// The play: turning two cards, judging them as a pair, and turning a mismatch back.
#include "shell/Unit1.h"

#include "TImage.h"

namespace {
const QString kPairFound = QStringLiteral("Dvojice nalezena");
const QString kTurnedBack = QStringLiteral("Karty otočeny zpět");
} // namespace

void TForm1::CardClick(TImage& Sender)
{
    if (TurnState == kPairBeingJudged)
        return;
    const int left = Sender.Left();
    const int top = Sender.Top();
    if (TurnState == kFirstCardTurned && left == FirstLeft && top == FirstTop)
        return;
    int col = 0;
    int row = 0;
    // A cell that holds no card is never turned and never counts.
    if (!findSlotAt(Sender, col, row) || Cards[col][row].Id == kNone)
        return;

    if (TurnState == kNoCardTurned) {
        FirstCol = col;
        FirstRow = row;
        TurnState = kFirstCardTurned;
        FirstLeft = left;
        FirstTop = top;
        TCard& first = Cards[FirstCol][FirstRow];
        first.Image->Picture.LoadFromFile(first.FileName);
        describeCards();
        return;
    }
    SecondCol = col;
    SecondRow = row;
    TurnState = kPairBeingJudged;
    FirstLeft = kNone;
    FirstTop = kNone;
    TCard& second = Cards[SecondCol][SecondRow];
    second.Image->SetCursor(TCursor::crHourGlass);
    Ti.SetEnabled(true);
    ++Attempts;
    second.Image->Picture.LoadFromFile(second.FileName);
    describeCards();
}

void TForm1::TiTimer()
{
    TCard& first = Cards[FirstCol][FirstRow];
    TCard& second = Cards[SecondCol][SecondRow];
    if (first.Id != second.Id) {
        Ti.SetEnabled(false);
        Ti2.SetEnabled(true);
        return;
    }
    // A found pair stays face up and out of play until the game is over.
    first.Image->SetOnClick({});
    second.Image->SetOnClick({});
    first.Id = kNone;
    second.Id = kNone;
    Ti.SetEnabled(false);
    TurnState = kNoCardTurned;
    second.Image->SetCursor(TCursor::crHandPoint);
    describeCards();
    announcer->Say(kPairFound);
    if (AllPairsFound()) {
        BlinkCount = 0;
        Ti3.SetEnabled(true);
    }
}

// The turn ends before the backs are loaded: a back that cannot be read is reported once, not every tick.
void TForm1::Ti2Timer()
{
    Ti2.SetEnabled(false);
    TurnState = kNoCardTurned;
    TCard& first = Cards[FirstCol][FirstRow];
    TCard& second = Cards[SecondCol][SecondRow];
    second.Image->SetCursor(TCursor::crHandPoint);
    first.Image->Picture.LoadFromFile(BackFile);
    second.Image->Picture.LoadFromFile(BackFile);
    describeCards();
    announcer->Say(kTurnedBack);
}

bool TForm1::findSlotAt(const TImage& control, int& col, int& row) const
{
    // Cards are known by their place on the screen; a match in a later row wins.
    bool found = false;
    for (int r = 1; r <= Rows; ++r) {
        for (int c = 1; c <= Cols; ++c) {
            const TImage& image = *Cards[c][r].Image;
            if (image.Left() == control.Left() && image.Top() == control.Top()) {
                col = c;
                row = r;
                found = true;
                break;
            }
        }
    }
    return found;
}
