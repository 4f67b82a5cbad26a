// The rules about what a step may do, judged from the windows before and after it.
#pragma once

#include "sequence/Rules.h"

// A card turns face up only by a click or by a key that the board has.
std::optional<Breach> CheckTurnedBy(const Step& step, const Observation& before, const Observation& seen);
// Escape and Enter answer the dialog that has them, and so does its OK button; the preview closes on
// Escape, Space or Enter and on a click on its picture.
std::optional<Breach> CheckClosedBy(const Step& step, const Observation& before, const Observation& seen);
