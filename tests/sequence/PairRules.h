// The rule of pairs: two cards found together are one pair of their set.
#pragma once

#include "sequence/Rules.h"

// Two cards found in one step show one picture twice, or, in a set with a pair file, the two pictures
// of one of its lines, whichever way round.
std::optional<Breach> CheckPairFound(const Observation& last, const Observation& seen);
