// The levels of play. A level is nothing but a grid size; too few pictures for one of them ends the
// program, for the others it only says so.
#pragma once

#include <array>
#include <cstddef>

enum LevelName : std::size_t { VeryEasy, Easy, Medium, Hard, VeryHard, kLevelCount };

struct Level {
    const char* caption; // UTF-8, as the menu shows it
    int cols;
    int rows;
    bool tooFewPicturesEndsProgram;
};

inline constexpr std::array<Level, kLevelCount> kLevels{{
    {"Velmi lehká", 4, 3, false},
    {"Lehká", 4, 4, false},
    {"Střední", 5, 4, false},
    {"Těžká", 5, 5, true},
    {"Velmi těžká", 6, 5, false},
}};

// Every run starts at the easiest level; it is not remembered.
inline constexpr LevelName kStartLevel = VeryEasy;
