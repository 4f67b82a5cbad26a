// A game's session with a recording view, dealt from a set that exists only in the game's listing, or
// where the listing is the point from a folder of empty files named like pictures, played by roads of
// steps as a person plays them through the window.
#pragma once

#include "RecordingView.h"
#include "Session.h"

#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

inline void PrintTo(const CardPlace& place, std::ostream* out)
{
    *out << '{' << place.left << ", " << place.top << ", " << place.width << ", " << place.height << '}';
}

// The road that finds every pair of a game without a miss, each judged at once: "a A 1 b B 1 ...".
std::string FlawlessRoad(int pairs);

class RulesFixture : public testing::Test {
protected:
    // A set the game lists but no disk holds: faces "face01.jpg" ..., and the back "_o.jpg" unless not.
    QString makeSet(int faces, bool withBack = true);
    // A set folder of empty files: faces "face01.jpg" ... and the other files named; ends with a slash.
    QString makeSetFolder(int faces, const QStringList& otherFiles);
    // Deals a game at the level from a set of that many faces, from a fixed seed.
    void start(int faces, LevelName level = VeryEasy);
    // The same from a set with a pair file of that many lines, each "pictureNN.jpg = wordNN.jpg"; the
    // pictures and the words are faces of their own too.
    void startPairs(int lines, LevelName level = VeryEasy);
    // The commands as the window gives them: a level, or "Nová", refused when the set has too few
    // pictures. Each returns whether it dealt; lastOutcome says how the last one went.
    bool chooseLevel(LevelName level);
    bool newGame();
    bool choosePlayers(int players);
    bool playAgainstComputer(ComputerStrength strength);

    // Plays a road of steps separated by spaces: a letter turns that card (pair 1 is "a" then "A", the
    // second card in the grid's scan, pair 2 "b" "B" ...), "." an empty slot (of the grid if it has one),
    // "1", "2", "3" and "4" tick the pair check, the turn-back, the blink and the computer's move if they
    // run, "640x480" resizes the window, a level's name ("VeryHard") chooses it, "new" is "Nová",
    // "players3" chooses three players and "@1500" sets the game's clock to that many milliseconds.
    void play(const std::string& road);
    Slot card(char name) const { return cards.at(name); }
    // The named cards the view was last told to show face up, in name order.
    QString facesUp() const;
    // The cards the board itself holds face up.
    QString cardsFaceUpOnTheBoard() const;
    QString waitingCards() const;

    // Uses the set and deals at the level asked for when it holds enough pictures, as the start does.
    bool startWith(const QString& setFolder, const PairFile& pairFile = {});
    // A set chosen from the list; one with too few pictures ends the program.
    bool chooseSet(const QString& setFolder);

    std::optional<CommandOutcome> lastOutcome;

    RecordingView view;
    // The game's clock, in milliseconds, moved by the tests alone, and its generator of its own.
    qint64 clockMs = 0;
    RandomSource generator;
    // The best results kept before the game, by set and level.
    BestResultTable kept;
    Session session{view, [this] { return clockMs; }, [this](int range) { return generator(range); },
                    [this](const BestResultKey& key) { return BestOf(kept, key); },
                    [this](const QString& setDir) { return listing(setDir); }};
    const Game& game = session.game();
    QTemporaryDir dir;

private:
    QString listSet(const QStringList& faces, const QString& back);
    SetPictures listing(const QString& setDir) const;
    void nameCards();
    bool dealt(const CommandReport& outcome);
    void step(const std::string& token);
    void tick(GameTimer timer);
    QString cardsWhere(const std::function<bool(Slot)>& test) const;

    std::map<char, Slot> cards;
    std::map<QString, SetPictures> listedSets;
    int sets = 0;
};
