// The session between the rules and the window: the set in play, the commands of the menus and what each
// came to, what a click means, and whether a finished game is a new best. The window shows what the
// session reports and decides nothing of the game.
#pragma once

#include "BestResults.h"
#include "ComputerPlayer.h"
#include "Game.h"
#include "PairFile.h"

#include <functional>
#include <optional>

// What a command came to. A refused command leaves the game on the board as it was; one that ends the
// program has stopped play first, so that nothing acts on the board while the person is told.
enum class CommandOutcome { Dealt, Refused, EndsProgram };

// A set as it was chosen: by its listed name, which is its folder's, and its folder; or by a name no set
// has, with no folder.
struct ChosenSet {
    QString name;
    QString folder;
    PairFile pairFile;
};

// What a command came to, and what its message needs: a refusal names the set, the pictures it holds and
// the level that needs more; a set dealt below the level asked for says at which.
struct CommandReport {
    CommandOutcome kind = CommandOutcome::Dealt;
    QString setName;
    QString setDir;
    int pictures = 0;
    std::optional<LevelName> level;
    int picturesNeeded = 0;
    std::optional<LevelName> dealtAtHardest;
};

class Session {
public:
    // The best result kept for a set at a level, which a game played alone must beat to be a new best.
    using KeptBest = std::function<std::optional<BestResult>(const BestResultKey& key)>;

    explicit Session(GameView& view, GameClock clock = SteadyClockMs, RandomDraw random = Random,
                     KeptBest keptBest = {}, SetListing listing = ListSetFolder);

    const Game& game() const { return play; }
    const Board& board() const { return play.board(); }
    // The set in play by its name, as the best results know it; empty before one is used.
    const QString& SetName() const { return setName; }

    // A session starts at the easiest level; another may be asked for before the start.
    void AskLevel(LevelName level) { play.AskLevel(kLevels[level]); }
    // The set the program starts with; one with too few pictures is refused and nothing is dealt.
    CommandReport Start(const ChosenSet& set);
    // A set chosen from the list: one with too few pictures for the level ends the program.
    CommandReport ChooseSet(const ChosenSet& set);
    // A set just added: dealt at the level asked for, or else at the hardest level it fills; one that
    // fills none is refused and the game on the board goes on.
    CommandReport ChooseNewSet(const ChosenSet& set);
    // "Nová", a level and a number of players: each deals a new game when the set holds enough pictures
    // for the level asked for. A level is asked for even when refused; "Těžká" refused ends the program.
    CommandReport NewGame();
    CommandReport ChangeLevel(LevelName level);
    CommandReport ChangePlayers(int players);
    // One person against the computer at that strength, the person first; dealt and refused as the
    // players' command is.
    CommandReport PlayAgainstComputer(ComputerStrength strength);
    // The computer's turn: the board takes no card from a person meanwhile.
    bool ComputersTurn() const;
    // No turn under way, no pending check, turn-back or blink: a message's own event loop runs the
    // window's timers.
    void StopPlay() { play.StopPlay(); }

    // A click on a slot's card: it turns the card in play, unless it is the computer's turn, and after the
    // game opens its picture.
    void ClickCard(Slot slot);
    void OpenPreview(Slot slot) { play.OpenPreview(slot); }
    // A tick of one of the rhythm's timers.
    void Tick(GameTimer timer);
    void LayoutBoard() { play.LayoutBoard(); }
    // The slots a player can reach.
    QSize PlayedGrid() const { return play.PlayedGrid(); }

private:
    // The pictures a set deals: its pair file's pairs when it has one, else its faces.
    int picturesIn(const QString& setDir, const PairFile& pairFile) const;
    // The set, or the set in play, refused for the level on the board.
    CommandReport refused(CommandOutcome kind, const QString& setName, const QString& setDir, int pictures) const;
    CommandReport refusedInPlay(CommandOutcome kind) const;
    void use(const ChosenSet& set, int pictures);
    void deal();
    // The set the game was played from, and whether it is a new best: only a game played alone can be.
    void completeResult(GameResult& result) const;
    // The computer sees every card turned, forgets as each turn ends, and moves once its turn begins.
    void turnCard(Slot slot);
    void turnStepped(int turnStateBefore);
    void computerMoves();
    void dealtAgain();

    GameView& view;
    RandomDraw random;
    KeptBest keptBest;
    std::optional<ComputerPlayer> computer;
    SetListing listing;
    QString setName;
    Game play;
};
