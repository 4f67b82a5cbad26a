// A player that starts the program in a world of picture sets and plays a sequence of steps on its
// real windows, judging the rules after every step; it stops at the first broken rule, when the program
// ends, or when the steps run out. While a step holds a dialog open, the next steps are played in it.
#pragma once

#include "sequence/Rules.h"
#include "sequence/Step.h"
#include "sequence/World.h"

#include <functional>
#include <optional>
#include <set>

class QWidget;
class TForm1;

// Where the steps come from: a row being replayed, or choices made as the game goes.
class StepSource {
public:
    virtual ~StepSource() = default;
    // The next step for the game as it stands, or nullopt when the sequence is over.
    virtual std::optional<Step> Next(const TForm1& form) = 0;
};

struct Outcome {
    Steps played; // up to and with the step after which a rule broke
    std::optional<Breach> breach;
    bool programEnded = false;
    std::set<QString> passed; // rules that broke on the way but were to be passed over
    // How far play got, for the search's account of what it covered.
    bool blinked = false;
    bool previewed = false;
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
