// The clock a game is timed by.
#include "GameClock.h"

#include <chrono>

qint64 SteadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
