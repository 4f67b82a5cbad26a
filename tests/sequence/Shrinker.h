// Delta debugging: the shortest sequence, and the smallest world, that still breaks the same rule.
#pragma once

#include "sequence/Step.h"
#include "sequence/World.h"

#include <chrono>
#include <functional>

// Whether a candidate still fails as the original did.
using StillFails = std::function<bool(const World& world, const Steps& steps)>;

struct ShrinkBudget {
    int tries;
    std::chrono::steady_clock::time_point deadline;
    bool spent() const { return tries <= 0 || std::chrono::steady_clock::now() >= deadline; }
};

struct Shrunk {
    World world;
    Steps steps;
};

// Drops ever smaller runs of steps while the failure stays, then the sets and the settings file the
// failure does not need. The result still fails; it is as short as the budget allowed.
Shrunk Shrink(const World& world, const Steps& steps, const StillFails& stillFails, ShrinkBudget budget);
