// The clock a game is timed by: milliseconds from any fixed moment, never going back. The rules' tests
// give the game a clock they move by hand.
#pragma once

#include <QtGlobal>

#include <functional>

using GameClock = std::function<qint64()>;

// The system's steady clock.
qint64 SteadyClockMs();
