// The levels of play. A level is nothing but a grid size; too few pictures for one of them ends the
// program, for the others it only says so.
#pragma once

#include <array>
#include <cstddef>

enum LevelName : std::size_t { VeryEasy, Easy, Medium, Hard, VeryHard, kLevelCount };

struct Level {
    int cols;
    int rows;
    bool tooFewPicturesEndsProgram;
};

inline constexpr std::array<Level, kLevelCount> kLevels{{
    {4, 3, false},
    {4, 4, false},
    {5, 4, false},
    {5, 5, true},
    {6, 5, false},
}};

// Every run starts at the easiest level; it is not remembered.
inline constexpr LevelName kStartLevel = VeryEasy;
