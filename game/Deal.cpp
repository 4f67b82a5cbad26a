// Dealing a game: choosing the pictures and putting each card of every pair face down on a free cell.
#include "Game.h"

#include "FileError.h"
#include "Random.h"

#include <cerrno>
#include <cstring>

namespace {

bool chosenBefore(const OneBasedArray<int, kMaxPairs>& pairs, int picture, int pair)
{
    for (int earlier = 1; earlier < pair; ++earlier) {
        if (pairs[earlier] == picture)
            return true;
    }
    return false;
}

} // namespace

SetPictures ListSetFolder(const QString& setDir)
{
    return ListSetPictures(setDir + QLatin1String(kPicturePattern));
}

void Game::ChoosePictures()
{
    state.Pairs.fill(kNone);
    state.Pairs[1] = random(state.PictureCount) + 1;
    for (int pair = 2; pair <= state.CardCount / 2; ++pair) {
        int picture = 0;
        do
            picture = random(state.PictureCount) + 1;
        while (chosenBefore(state.Pairs, picture, pair));
        state.Pairs[pair] = picture;
    }
}

Slot Game::freeSlotAtRandom() const
{
    Slot slot{};
    do {
        slot.col = random(state.Cols) + 1;
        slot.row = random(state.Rows) + 1;
    } while (state.Cards[slot.col][slot.row].Id != kNone);
    return slot;
}

// A set without a pair file deals each picture twice. A face gone from the folder since it was counted
// stops the deal, as a back that cannot be read does.
PicturePair Game::facesOfPair(const SetPictures& pictures, int pair) const
{
    const int picture = state.Pairs[pair];
    if (!state.PairLines.empty()) {
        const PicturePair& line = state.PairLines.at(static_cast<std::size_t>(picture - 1));
        return {state.SetDir + line.first, state.SetDir + line.second};
    }
    QString name;
    FindPicture(pictures.faces, picture, name);
    if (name.isEmpty())
        throw FileError(FileError::Action::LoadPicture, FileError::Kind::CannotOpen, state.SetDir,
                        QString::fromLocal8Bit(std::strerror(ENOENT)));
    return {state.SetDir + name, state.SetDir + name};
}

// A back that cannot be read stops the deal at that card: the cards before it are dealt, and the board is
// not laid out again.
void Game::Deal()
{
    view.HidePreview();
    state.Over = false;
    startPlayers();
    for (const Slot slot : GridScan(kMaxCols, kMaxRows)) {
        card(slot) = TCard{};
        view.ClearSlot(slot);
    }
    // One listing serves every pair: a set may hold thousands of faces.
    const SetPictures pictures = listing(state.SetDir);
    state.BackFile = pictures.back.isEmpty() ? QString() : state.SetDir + pictures.back;
    for (int pair = 1; pair <= state.CardCount / 2; ++pair) {
        const PicturePair faces = facesOfPair(pictures, pair);
        for (const QString& face : {faces.first, faces.second}) {
            const Slot slot = freeSlotAtRandom();
            view.ShowBack(slot);
            card(slot) = TCard{pair, face};
        }
    }
    LayoutBoard();
    state.Attempts = 0;
    state.StartedAt = kNone;
    state.FinishedAt = kNone;
    state.DealtGrid = QSize(state.Cols, state.Rows);
}
