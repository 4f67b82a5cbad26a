// A player that starts the program in a world of picture sets and plays a sequence of steps on its
// real windows, judging the rules after every step; it stops at the first broken rule, when the program
// ends, or when the steps run out. While a step holds a dialog open, the next steps are played in it.
#pragma once

#include "sequence/Rules.h"
#include "sequence/Step.h"
#include "sequence/World.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QWidget;
class TForm1;

// Where the steps come from: a row being replayed, or choices made as the game goes.
class StepSource {
public:
    virtual ~StepSource() = default;
    // The next step for the game as it stands, or nullopt when the sequence is over.
    virtual std::optional<Step> Next(const TForm1& form) = 0;
};

// A known rule that broke on the way and was passed over: the first time in the run, after so many steps,
// and whether it was the first rule of the run to break, so that those steps alone break it cleanly.
struct PassedBreach {
    QString rule;
    std::size_t afterSteps;
    bool firstBroken;
};

struct Outcome {
    Steps played; // up to and with the step after which a rule broke
    std::optional<Breach> breach;
    bool programEnded = false;
    std::vector<PassedBreach> passed;
    // How far play got, for the search's account of what it covered.
    bool blinked = false;
    bool previewed = false;
    Reached reached;
    std::map<QString, long> judged;
};

// Rules whose breaks are passed over, so that a fault already known does not hide the rest.
using PassedOver = std::set<QString>;

struct PlayOptions {
    PassedOver passOver;
    bool trace = false; // each step and what it left, on the error output
};

// Replays fixed steps.
class StepList : public StepSource {
public:
    explicit StepList(Steps steps) : steps(std::move(steps)) {}
    std::optional<Step> Next(const TForm1&) override;

private:
    Steps steps;
    std::size_t next = 0;
};

Outcome Play(const World& world, StepSource& source, const PlayOptions& options = {});
Outcome Replay(const World& world, const Steps& steps, const PlayOptions& options = {});
