// The game's levels, its set, and starting and stopping play.
#include "Game.h"

void Game::AskLevel(const Level& level)
{
    state.Cols = level.cols;
    state.Rows = level.rows;
    // A 5 x 5 grid gives 25 cards; halving that for the deal yields 12 pairs, so one cell stays
    // empty.
    state.CardCount = level.cols * level.rows;
}

void Game::UseSet(const QString& setDir, int pictureCount)
{
    state.SetDir = setDir;
    state.PictureCount = pictureCount;
    // The deal takes its faces from these lines whenever there are any, so a former set's must go.
    state.PairLines.clear();
}

void Game::UsePairSet(const QString& setDir, std::vector<PicturePair> pairs)
{
    state.SetDir = setDir;
    state.PictureCount = static_cast<int>(pairs.size());
    state.PairLines = std::move(pairs);
}

void Game::StopPlay()
{
    state.TurnState = kNoCardTurned;
    view.RunTimer(GameTimer::PairCheck, false);
    view.RunTimer(GameTimer::TurnBack, false);
    view.RunTimer(GameTimer::Blink, false);
    view.RunTimer(GameTimer::ComputerMove, false);
}

void Game::NewGame()
{
    // Pending timers stop first, so none fires into the new cards; Deal then needs the numbers
    // ChoosePictures drew.
    StopPlay();
    ChoosePictures();
    Deal();
}
