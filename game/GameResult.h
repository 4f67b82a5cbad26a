// How a finished game went, as the results window shows it and the best results keep it.
#pragma once

#include "Levels.h"

struct GameResult {
    int attempts = 0;
    // From the first card turned to the last pair found, in whole seconds.
    int seconds = 0;
    // The level the game was dealt at, whatever level was asked for since.
    LevelName level = kStartLevel;
    // Only a game played alone can set a best result.
    int players = 1;
};
