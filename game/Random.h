// The run-time pseudo-random generator: seeded once from the clock, or from a fixed seed in tests.
#pragma once

#include <cstdint>

void Randomize();
void SetRandSeed(std::uint32_t seed);
// A uniform integer in 0..range-1; range must be positive.
int Random(int range);
