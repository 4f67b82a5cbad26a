// The rules about what a step may do, judged from the windows before and after it.
#pragma once

#include "sequence/Rules.h"

// No step turns more than one card face up, whatever turned it.
std::optional<Breach> CheckOneCardAStep(const Observation& before, const Observation& seen);
// A card turns face up only by a click or by a key that the board has.
std::optional<Breach> CheckTurnedBy(const Step& step, const Observation& before, const Observation& seen);
// Escape and Enter answer the dialog that has them, and so does its OK button; the preview closes on
// Escape, Space or Enter and on a click that reaches its picture.
std::optional<Breach> CheckClosedBy(const Step& step, const Observation& before, const Observation& seen);
// On the X server: with no menu down and no dialog open, a click on a menu title in sight drops its menu
// down. (With a menu down, the pointer on its way over another title drops that one down, and the click
// then folds it up, as menus do.)
std::optional<Breach> CheckTitleOpens(const Step& step, const Observation& before, const Observation& seen);
// On the X server: once Escape has left the menus, so that no menu is down and the bar shows no title
// highlighted, the keys are on the board, or on the set list while it is shown.
std::optional<Breach> CheckEscapeLeavesMenus(const Step& step, const Observation& before, const Observation& seen);
