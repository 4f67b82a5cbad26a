// Dealing a game: choosing the pictures and putting each card of every pair face down on a free cell.
#include "shell/Unit1.h"

#include "PictureSets.h"
#include "Random.h"
#include "TImage.h"
#include "windows/Unit4.h"

namespace {

bool chosenBefore(const OneBasedArray<int, kMaxPairs>& pairs, int picture, int pair)
{
    for (int earlier = 1; earlier < pair; ++earlier) {
        if (pairs[earlier] == picture)
            return true;
    }
    return false;
}

// A slot without a card shows nothing and ignores clicks, whatever it held in an earlier game.
void clearSlot(TCard& card)
{
    card.Id = kNone;
    card.FileName.clear();
    card.Image->SetVisible(false);
    card.Image->Picture.Clear();
    card.Image->SetOnClick({});
    card.Image->SetCursor(TCursor::crArrow);
}

} // namespace

// Callers make sure the set holds at least as many pictures as the game has pairs.
void TForm1::ChoosePictures()
{
    Pairs.fill(kNone);
    Pairs[1] = Random(PictureCount) + 1;
    for (int pair = 2; pair <= CardCount / 2; ++pair) {
        int picture = 0;
        do
            picture = Random(PictureCount) + 1;
        while (chosenBefore(Pairs, picture, pair));
        Pairs[pair] = picture;
    }
}

void TForm1::Deal()
{
    Form4->Hide();
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows))
        clearSlot(Cards[col][row]);
    // One listing serves every pair: a set may hold thousands of faces.
    const SetPictures pictures = ListSetPictures(SetDir + QLatin1String(kPicturePattern));
    for (int pair = 1; pair <= CardCount / 2; ++pair) {
        QString name;
        FindPicture(pictures.faces, Pairs[pair], name);
        const QString face = SetDir + name;
        BackFile = SetDir + pictures.back;
        for (int copy = 1; copy <= 2; ++copy) {
            int col = 0;
            int row = 0;
            do {
                col = Random(Cols) + 1;
                row = Random(Rows) + 1;
            } while (Cards[col][row].Id != kNone);
            TCard& card = Cards[col][row];
            card.Image->Picture.LoadFromFile(BackFile);
            card.Image->SetCursor(TCursor::crHandPoint);
            card.Image->SetOnClick([this](TImage& sender) { CardClick(sender); });
            card.FileName = face;
            card.Id = pair;
        }
    }
    LayoutBoard();
    Attempts = 0;
}
