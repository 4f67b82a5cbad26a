// The game of pairs: it owns the board, deals, judges the cards the player turns and ends the game, and
// tells a view what to show. It knows a card by its slot, never by where the card lies on the screen.
#pragma once

#include "Board.h"
#include "GameClock.h"
#include "GameView.h"
#include "Levels.h"
#include "PictureSets.h"
#include "Random.h"

#include <functional>
#include <utility>
#include <QList>

// Each card's size when a client area of this size holds a grid of cols × rows.
QSize CardSize(QSize client, int cols, int rows);

// The pictures of a set folder (ending with a slash), listed when a set is counted and at every deal.
using SetListing = std::function<SetPictures(const QString& setDir)>;
SetPictures ListSetFolder(const QString& setDir);

class Game {
public:
    // What the session adds to a finished game's result: the set's name and whether it is a new best.
    using ResultCompletion = std::function<void(GameResult& result)>;

    explicit Game(GameView& view, GameClock clock = SteadyClockMs, RandomDraw random = Random,
                  ResultCompletion completeResult = {}, SetListing listing = ListSetFolder)
        : view(view)
        , clock(std::move(clock))
        , random(std::move(random))
        , completeResult(std::move(completeResult))
        , listing(std::move(listing))
    {
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Board& board() const { return state; }

    // The level's grid becomes the one asked for, even when the set has too few pictures to deal it.
    void AskLevel(const Level& level);
    void UseSet(const QString& setDir, int pictureCount);
    // A set with a pair file: its pictures are the good lines' pairs.
    void UsePairSet(const QString& setDir, std::vector<PicturePair> pairs);
    bool SeveralPlayers() const { return state.PlayerCount > 1; }
    // The players with the most pairs: one is the winner, more are a draw.
    QList<int> Leaders() const;
    bool HasEnoughPictures() const { return EnoughPictures(state.PictureCount); }
    bool EnoughPictures(int pictureCount) const { return pictureCount >= state.CardCount / 2; }
    // The slots a player can reach: laid out on the screen and inside the asked grid. Every card of the
    // game lies there, as it was dealt on the asked grid and a refused level only asks for a larger one.
    QSize PlayedGrid() const { return state.LaidOutGrid.boundedTo(QSize(state.Cols, state.Rows)); }

    // Callers make sure the set holds enough pictures.
    void ChoosePictures();
    void Deal();
    // No turn under way, no pending check, turn-back or blink.
    void StopPlay();
    void NewGame();
    // A new game at the same level for that many players, of whom the computer plays the one numbered
    // (none for 0); callers make sure the set holds enough pictures.
    void NewGameFor(int players, int computer = 0);
    void LayoutBoard();

    // A card turned, a pair check's tick and a turn-back's tick.
    void TurnCard(Slot slot);
    void JudgePair();
    void TurnPairBack();
    // A blink's tick; the last one shows the results and makes every card a thumbnail.
    void BlinkStep();
    bool AllPairsFound() const;
    // How the finished game went.
    GameResult Result() const;
    // After the game, a card's picture opens in the preview.
    void OpenPreview(Slot slot);

private:
    TCard& card(Slot slot) { return state.Cards[slot.col][slot.row]; }
    Slot first() const { return {state.FirstCol, state.FirstRow}; }
    Slot second() const { return {state.SecondCol, state.SecondRow}; }
    Slot freeSlotAtRandom() const;
    // The two face pictures of a pair's cards, as full paths.
    PicturePair facesOfPair(const SetPictures& pictures, int pair) const;
    void ToggleCards();
    void hideEmptySlotsOutsideTheGrid();
    void startPlayers();
    void scorePair();
    void passTurn();

    GameView& view;
    GameClock clock;
    RandomDraw random;
    ResultCompletion completeResult;
    SetListing listing;
    Board state;
};
