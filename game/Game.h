// The game of pairs: it owns the board, deals, judges the cards the player turns and ends the game, and
// tells a view what to show. It knows a card by its slot, never by where the card lies on the screen.
#pragma once

#include "BestResults.h"
#include "Board.h"
#include "GameClock.h"
#include "GameView.h"
#include "Levels.h"
#include "PictureSets.h"
#include "Random.h"

#include <functional>
#include <optional>
#include <utility>
#include <QList>

// Each card's size when a client area of this size holds a grid of cols × rows.
QSize CardSize(QSize client, int cols, int rows);

// What a command of the menus came to. A refused command leaves the game on the board as it was; one that
// ends the program has stopped play first, so that nothing acts on the board while the person is told.
enum class CommandOutcome { Dealt, Refused, EndsProgram };

class Game {
public:
    // The best result kept for a set at a level, which a game played alone must beat to be a new best.
    using KeptBest = std::function<std::optional<BestResult>(const BestResultKey& key)>;

    explicit Game(GameView& view, GameClock clock = SteadyClockMs, RandomDraw random = Random,
                  KeptBest keptBest = {})
        : view(view)
        , clock(std::move(clock))
        , random(std::move(random))
        , keptBest(std::move(keptBest))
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
    // The pictures a set deals: its pair file's pairs when it has one, else its faces.
    static int PicturesIn(const QString& setDir, const PairFile& pairFile);
    // A set played by its pair file when it has one, else by its faces, of which there are as many as
    // PicturesIn counted.
    void UseSetFolder(const QString& setDir, const PairFile& pairFile, int pictures);
    bool SeveralPlayers() const { return state.PlayerCount > 1; }
    // The players with the most pairs: one is the winner, more are a draw.
    QList<int> Leaders() const;
    bool HasEnoughPictures() const { return EnoughPictures(state.PictureCount); }
    bool EnoughPictures(int pictureCount) const { return pictureCount >= state.CardCount / 2; }
    // The slots a player can reach: laid out on the screen and inside the asked grid. Every card of the
    // game lies there, as it was dealt on the asked grid and a refused level only asks for a larger one.
    QSize PlayedGrid() const { return state.LaidOutGrid.boundedTo(QSize(state.Cols, state.Rows)); }

    // "Nová", a level and a number of players chosen: each deals a new game when the set holds enough
    // pictures for the level asked for. A level is asked for even when refused.
    CommandOutcome TryNewGame();
    CommandOutcome TryLevel(const Level& level);
    CommandOutcome TryPlayers(int players);

    // Callers make sure the set holds enough pictures.
    void ChoosePictures();
    void Deal();
    // No turn under way, no pending check, turn-back or blink.
    void StopPlay();
    void NewGame();
    // A new game at the same level for that many players; callers make sure the set holds enough pictures.
    void NewGameFor(int players);
    void LayoutBoard();

    // A click on a slot's card: it turns the card in play, and after the game opens its picture.
    void ClickCard(Slot slot);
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
    KeptBest keptBest;
    Board state;
};
