// The rules of players taking turns, judged from the windows before and after a step.
#pragma once

#include "sequence/Rules.h"

// The players' pairs add up to the pairs found on the board.
std::optional<Breach> CheckPlayersPairs(const Observation& seen);
// The turn passes to the next player only when the turn-back's tick turns a mismatch back, and always
// then; a new deal starts from player 1.
std::optional<Breach> CheckTurnPassing(const Step& step, const Observation& before, const Observation& seen,
                                       bool dealt);
