// How a finished game went, as the results window shows it and the best results keep it.
#pragma once

#include "Levels.h"

#include <QString>

struct GameResult {
    int attempts = 0;
    // From the first card turned to the last pair found, in whole seconds.
    int seconds = 0;
    // The level the game was dealt at, whatever level was asked for since.
    LevelName level = kStartLevel;
    int players = 1;
    // The set played, by its folder's name, as the best results know it.
    QString set;
    // Played alone, and better than the best kept for its set and level, or none was kept yet.
    bool newBest = false;
};
