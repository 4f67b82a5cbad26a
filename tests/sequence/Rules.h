// What must hold after every step, judged from what the windows show: the turns, the layout, the
// keyboard, the caption and set folder, the messages, the best results, and what the step itself may do.
// Keeps the little it must remember from step to step: the found pairs, the turns made, the grid last
// laid out and last dealt, the bests by its own reckoning, and how often each rule had something to judge.
#pragma once

#include "sequence/Observation.h"
#include "sequence/Step.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

// How far play got at each level, from the easiest: games finished, and previews opened after them.
struct Reached {
    std::array<int, 5> games{};
    std::array<int, 5> previews{};
    int gamesAgainstTheComputer = 0;
    int gamesWithOneSwitch = 0;
};

// A broken rule: which one, the same words each time it breaks, and what was seen. After an error box
// the game is left as the error left it, so play cannot go on past it even when the rule is known.
struct Breach {
    QString rule;
    QString detail;
    bool playCanGoOn = true;
};

class Rules {
public:
    // The folder the program lives in, ending with a slash; on the X server the menu titles are
    // clicked, and the way out of the menus judged, too.
    // The start set and the caption expected at start, and the bests kept before, come from the world.
    Rules(QString programFolder, bool x11, QString startSet, QString startCaption, Bests past);

    // After a step, when a dialog a step opened has come up, or right after start-up (no step then):
    // every rule broken now, the step's own first.
    std::vector<Breach> Check(const std::optional<Step>& step, const Observation& seen, const QStringList& messages);
    // How many times each rule had something to judge.
    const std::map<QString, long>& Judged() const { return judged; }
    const Reached& ReachedSoFar() const { return reached; }

private:
    std::optional<Breach> checkMessages(const QStringList& messages);
    std::optional<Breach> checkTurns(const Observation& seen);
    std::optional<Breach> checkLayout(const Observation& seen);
    std::optional<Breach> checkFocusMark(const Observation& seen) const;
    std::optional<Breach> checkStart(const Observation& seen) const;
    std::optional<Breach> checkNewBest(const Observation& seen);
    std::optional<Breach> checkBestsKept(const Observation& seen) const;
    void rememberTurns(const Observation& seen);
    void count(const char* rule, bool judging);
    void countReached(const Observation& seen);

    QString programFolder;
    bool x11;
    QString startSet;
    QString startCaption;
    std::optional<Observation> last;
    qsizetype messagesJudged = 0;
    int turnsMade = 0;
    std::set<std::size_t> found;
    std::optional<QSize> laidOutGrid;
    QSize laidOutClient;
    QSize dealtGrid;
    Bests bests;
    std::map<QString, long> judged;
    Reached reached;
};
