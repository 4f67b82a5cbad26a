// The run-time pseudo-random generator: seeded once from the clock, or from a fixed seed in tests.
#include "Random.h"

#include <chrono>
#include <stdexcept>

namespace {
RandomSource programGenerator;
}

int RandomSource::operator()(int range)
{
    if (range <= 0)
        throw std::invalid_argument("Random needs a positive range");
    // Scaling a 32-bit draw, not a distribution object, keeps a seed's sequence the same on every library.
    const std::uint64_t draw = generator();
    return static_cast<int>((draw * static_cast<std::uint64_t>(range)) >> 32);
}

void Randomize()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    programGenerator.Seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void SetRandSeed(std::uint32_t seed)
{
    programGenerator.Seed(seed);
}

int Random(int range)
{
    return programGenerator(range);
}
