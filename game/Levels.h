// The levels of play. A level is nothing but a grid size; too few pictures for one of them ends the
// program, for the others it only says so.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

enum LevelName : std::size_t { VeryEasy, Easy, Medium, Hard, VeryHard, kLevelCount };

struct Level {
    int cols;
    int rows;
    bool tooFewPicturesEndsProgram;

    // Each pair takes two cards, so this is also how many pictures the level needs.
    constexpr int Pairs() const { return cols * rows / 2; }
};

inline constexpr std::array<Level, kLevelCount> kLevels{{
    {4, 3, false},
    {4, 4, false},
    {5, 4, false},
    {5, 5, true},
    {6, 5, false},
}};

// The level of this grid; none for a grid that is no level's.
constexpr std::optional<LevelName> LevelOfGrid(int cols, int rows)
{
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        if (kLevels[level].cols == cols && kLevels[level].rows == rows)
            return static_cast<LevelName>(level);
    }
    return std::nullopt;
}

// The hardest level this many pictures deal; none when they do not deal even the easiest.
constexpr std::optional<LevelName> HardestLevelFor(int pictures)
{
    std::optional<LevelName> hardest;
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        if (pictures >= kLevels[level].Pairs())
            hardest = static_cast<LevelName>(level);
    }
    return hardest;
}

// Every run starts at the easiest level; it is not remembered.
inline constexpr LevelName kStartLevel = VeryEasy;
