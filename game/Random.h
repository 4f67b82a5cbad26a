// The run-time pseudo-random generator: seeded once from the clock, or from a fixed seed in tests. A game
// is given the draw it uses, so that a test pins its deals with a generator of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

// A uniform integer in 0..range-1; range must be positive.
using RandomDraw = std::function<int(int range)>;

// A generator of its own: the same seed gives the same draws on every library.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : generator(seed) {}
    void Seed(std::uint32_t seed) { generator.seed(seed); }
    int operator()(int range);

private:
    std::mt19937 generator;
};

// The program's own generator.
void Randomize();
void SetRandSeed(std::uint32_t seed);
int Random(int range);
