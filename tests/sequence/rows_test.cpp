// Sequences the tester found breaking a rule of the game, shrunk, one row each; every row must now play
// through without breaking any rule.
#include "sequence/Player.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* name;
    const char* world;
    const char* steps;
};

// Found on the code of 69d0f12 by the search of seed 7.
const Row kRows[] = {
    {"keyboardIsOnTheMenuBarWithNothingHighlighted", "seed=8 abeceda:15", "F10 Card3,3"},
    {"cardOfTheDealIsHiddenWhileTheCardsDoNotBlink", "seed=9 abeceda:10",
     "Card2,1 Card2,2 Ti Card4,2 Card1,1 Ti Card3,1 Card2,3 Ti Card3,3 Card1,3 Ti Card1,2 Card4,1 Ti Card3,2 Card4,3 Ti "
     "Ti3 Ti3 Ti3 Ti3 Ti3 Size640x480 Ti3 Return"},
    {"setFolderInUseIsNotTheOneTheCaptionNames", "seed=11 abeceda:10 Abeceda:15 cisla:15 ini=2", "Vbr1 Up"},
    {"cardTurnedByAKeyOnTheSetList", "seed=19 abeceda:10", "Vbr1 Return"},
    {"escapeDoesNotCloseTheDialogVykon", "seed=21 abeceda:10",
     "Nov1 Card2,2 Card3,1 Ti Ti2 Card3,2 Card1,3 Ti Card3,3 Card4,2 Ti Card1,1 Card1,2 Ti Card2,3 Card3,1 Ti Card4,3 "
     "Card2,1 Ti Card4,1 Card2,2 Ti Ti3 Ti3 Ti3 Ti3 Ti3 Ti3 Escape"},
    {"escapeDoesNotCloseTheDialogOProgramu", "seed=24 abeceda:10", "Oprogramu1 Escape"},
    {"errorBoxCannotLoadPicture", "seed=25 abeceda:6 zadni:8:_O.JPG ini=1", ""},
    {"focusFrameIsOnASlotThatIsNotLaidOut", "seed=29 abeceda:10", "Down Down Velmitk1 Return Down"},
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.world << " | " << row.steps;
}

class SequenceRow : public testing::TestWithParam<Row> {};

TEST_P(SequenceRow, playsWithoutBreakingARule)
{
    const Row& row = GetParam();
    const std::optional<World> world = World::Parse(QString::fromUtf8(row.world));
    const std::optional<Steps> steps = ParseSteps(QString::fromUtf8(row.steps));
    ASSERT_TRUE(world && steps) << "the row does not parse";
    const Outcome outcome = Replay(*world, *steps);
    EXPECT_FALSE(outcome.breach) << outcome.breach->rule.toStdString() << ": " << outcome.breach->detail.toStdString()
                                 << "\n  after " << StepsText(outcome.played).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Found, SequenceRow, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
