// What must hold after every step, judged from what the windows show: the turns, the layout, the
// keyboard, the caption and set folder, the messages, and what the step itself may do. Keeps the little
// it must remember from step to step: the found pairs, the turns made, the grid last laid out.
#pragma once

#include "sequence/Observation.h"
#include "sequence/Step.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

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
    Rules(QString programFolder, bool x11);

    // After a step, when a dialog a step opened has come up, or right after start-up (no step then):
    // every rule broken now, the step's own first.
    std::vector<Breach> Check(const std::optional<Step>& step, const Observation& seen, const QStringList& messages);

private:
    std::optional<Breach> checkMessages(const QStringList& messages);
    std::optional<Breach> checkTurns(const Observation& seen);
    std::optional<Breach> checkLayout(const Observation& seen);
    std::optional<Breach> checkFocusMark(const Observation& seen) const;
    void rememberTurns(const Observation& seen);

    QString programFolder;
    bool x11;
    std::optional<Observation> last;
    qsizetype messagesJudged = 0;
    int turnsMade = 0;
    std::set<std::size_t> found;
    std::optional<QSize> laidOutGrid;
    QSize laidOutClient;
};
