// The time of a game and the result it tells: from the first card turned to the last pair found, at the
// level the game was dealt at.
#include "RulesFixture.h"

namespace {

struct TimeRow {
    const char* name;
    LevelName level;
    int faces;
    std::string road;
    int attempts;
    int seconds;
    LevelName dealtLevel;
};

void PrintTo(const TimeRow& row, std::ostream* out)
{
    *out << row.name;
}

class GameTime : public RulesFixture, public testing::WithParamInterface<TimeRow> {};

// The blink runs to its end; the result is told once, with the game's time in whole seconds.
TEST_P(GameTime, fromTheFirstCardTurnedToTheLastPairFound)
{
    const TimeRow& row = GetParam();
    clockMs = 1000;
    start(row.faces, row.level);
    play(row.road + " 3 3 3 3 3 3");
    ASSERT_EQ(view.results.size(), 1u) << "the game did not end once";
    EXPECT_EQ(view.results[0].attempts, row.attempts);
    EXPECT_EQ(view.results[0].seconds, row.seconds);
    EXPECT_EQ(view.results[0].level, row.dealtLevel);
    EXPECT_EQ(view.results[0].players, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameTime,
    testing::Values(
        // The clock runs from the first card, not from the deal, and stops at the last pair's judging:
        // the blink after it does not count.
        TimeRow{"waitBeforeTheFirstCardDoesNotCount", VeryEasy, 6, "@61000 " + FlawlessRoad(5) + " f F @144999 1 @150000",
                6, 83, VeryEasy},
        TimeRow{"withMisses", VeryEasy, 6, "@0 a b 1 @2000 2 c d 1 2 " + FlawlessRoad(5) + " f F @59999 1", 8, 59, VeryEasy},
        TimeRow{"overAnHour", Easy, 8, "@5000 " + FlawlessRoad(7) + " h H @3728000 1", 8, 3723, Easy},
        TimeRow{"underASecond", VeryEasy, 6, "@10 " + FlawlessRoad(5) + " f F @999 1", 6, 0, VeryEasy},
        // "Nová" starts the clock again with the new game.
        TimeRow{"newGameStartsTheClockAgain", VeryEasy, 6, "@0 a A 1 b @50000 new @70000 " + FlawlessRoad(5) + " f F @80000 1",
                6, 10, VeryEasy},
        // A refused level leaves the game on the board, which still counts at the level it was dealt at.
        TimeRow{"refusedLevelKeepsTheDealtLevel", Medium, 10, "@0 a VeryHard " + FlawlessRoad(10).substr(2) + " @12000",
                10, 0, Medium},
        TimeRow{"hardLevel", Hard, 12, "@0 " + FlawlessRoad(11) + " l L @30000 1", 12, 30, Hard}),
    [](const testing::TestParamInfo<TimeRow>& info) { return std::string(info.param.name); });

} // namespace
