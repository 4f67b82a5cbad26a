// The game's levels, its set, and starting and stopping play.
#include "Game.h"

void Game::AskLevel(const Level& level)
{
    state.Cols = level.cols;
    state.Rows = level.rows;
    state.CardCount = level.cols * level.rows;
}

void Game::UseSet(const QString& setDir, int pictureCount)
{
    state.SetDir = setDir;
    state.PictureCount = pictureCount;
    state.PairLines.clear();
}

void Game::UsePairSet(const QString& setDir, std::vector<PicturePair> pairs)
{
    state.SetDir = setDir;
    state.PictureCount = static_cast<int>(pairs.size());
    state.PairLines = std::move(pairs);
}

void Game::UseSetFolder(const QString& setDir, const PairFile& pairFile, int pictures)
{
    if (pairFile.present)
        UsePairSet(setDir, pairFile.pairs);
    else
        UseSet(setDir, pictures);
}

int Game::PicturesIn(const QString& setDir, const PairFile& pairFile)
{
    if (pairFile.present)
        return static_cast<int>(pairFile.pairs.size());
    return CountPictures(setDir + QLatin1String(kPicturePattern));
}

void Game::StopPlay()
{
    state.TurnState = kNoCardTurned;
    view.RunTimer(GameTimer::PairCheck, false);
    view.RunTimer(GameTimer::TurnBack, false);
    view.RunTimer(GameTimer::Blink, false);
}

void Game::NewGame()
{
    StopPlay();
    ChoosePictures();
    Deal();
}

CommandOutcome Game::TryNewGame()
{
    if (!HasEnoughPictures())
        return CommandOutcome::Refused;
    NewGame();
    return CommandOutcome::Dealt;
}

CommandOutcome Game::TryLevel(const Level& level)
{
    AskLevel(level);
    if (HasEnoughPictures()) {
        NewGame();
        return CommandOutcome::Dealt;
    }
    if (!level.tooFewPicturesEndsProgram)
        return CommandOutcome::Refused;
    StopPlay();
    return CommandOutcome::EndsProgram;
}

CommandOutcome Game::TryPlayers(int players)
{
    if (!HasEnoughPictures())
        return CommandOutcome::Refused;
    NewGameFor(players);
    return CommandOutcome::Dealt;
}
