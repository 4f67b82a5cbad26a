// Sequences the tester found breaking a rule of the game, shrunk, one row each; every row must now play
// through without breaking any rule. A row found on the X server replays on a private one, in a process
// of its own, as the program's application is drawn off screen here.
#include "sequence/Player.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr int kLongestReplayMs = 120000;

struct Row {
    const char* name;
    const char* world;
    const char* steps;
};

// Found by the search on the code of 69d0f12, named after what they pin; the comments give the run's
// seed and the seconds of search it took.
const Row kRows[] = {
    // The keyboard goes back from the menus to the board, whichever way the menu closes.
    {"menuClosedByAClickGivesTheBoardTheKeys", "seed=8 abeceda:15", "F10 Card3,3"}, // 0.3 s
    {"secondF10AfterEscapeGivesTheBoardTheKeys", "seed=2005 abeceda:10", "F10 Escape F10 Down Return"}, // 0.5 s
    {"refusedLevelChosenByKeysGivesTheBoardTheKeys", "seed=30001 abeceda:10", "F10 Right Up Return OK"}, // 0.2 s
    // Keys the set list has stay in the set list.
    {"returnInTheSetListTurnsNoCard", "seed=19 abeceda:10", "Vbr1 Return"}, // 2.1 s
    // After a refused level the frame stays on the grid that is laid out.
    {"frameStaysOnTheLaidOutGridAfterARefusedLevel", "seed=1088 abeceda:10", "Velmitk1 OK End"}, // 14.6 s
    {"frameMovesOnlyOverTheLaidOutGrid", "seed=1116 abeceda:6", "End Stedn1 Escape Right"}, // 19.9 s
    // Escape answers the dialogs.
    {"escapeClosesTheAboutDialog", "seed=24 abeceda:10", "Oprogramu1 Escape"}, // 3.4 s
    {"escapeClosesTheResults", "seed=20003 abeceda:6",
     "Card3,1 Card1,1 Ti Card3,2 Card2,2 Ti Card1,2 Card4,1 Ti Card4,3 Card2,1 Ti Card3,3 Card4,2 Ti Card2,3 Card1,3 Ti "
     "Ti3 Ti3 Ti3 Ti3 Ti3 Ti3 Escape"}, // 0.2 s
    // A back picture named in capitals is the back.
    {"backNamedInCapitalsDeals", "seed=1003 zadni:8:_O.JPG", "Vbr1 z"}, // 0.2 s
    {"backNamedInCapitalsDealsAtStart", "seed=25 abeceda:6 zadni:8:_O.JPG ini=1", ""}, // 3.5 s
    // Sets named alike but for case are each dealt from their own folder.
    {"caseTwinChosenByKeysDealsFromItsFolder", "seed=1024 abeceda:15 Abeceda:15", "Vbr1 Down Vbr1 Down"}, // 3.4 s
    {"caseTwinPickedDealsFromItsFolder", "seed=20017 abeceda:15 Abeceda:15", "Vbr1 Pick2"}, // 1.3 s
    // A resize while the cards blink leaves them shown at the end.
    {"resizeDuringTheBlinkLeavesTheCardsShown", "seed=10003 abeceda:10",
     "Card1,2 Card2,2 Ti Card1,1 Card2,3 Ti Card3,1 Card1,3 Ti Card4,2 Card4,3 Ti Card2,1 Card3,2 Ti Card3,3 Card4,1 Ti "
     "Ti3 Ti3 Ti3 Size300x250 Ti3 Ti3 Ti3 Return"}, // 0.2 s
    // Slots outside the grid that is laid out are not shown, at their old places, after refused levels.
    {"resizesAfterRefusedLevelsShowNoSlotOutsideTheGrid", "seed=10065 abeceda:6",
     "Velmitk1 OK Size160x500 Stedn1 Size1024x768"}, // 6.0 s
    {"blinkAfterARefusedLevelShowsNoSlotOutsideTheGrid", "seed=30174 abeceda:6",
     "Nov1 Card4,2 Card1,2 Ti Card2,1 Card1,1 Ti Card2,3 Card4,3 Ti Card3,1 Card1,3 Ti Card3,3 Card3,2 Ti Card2,2 Card4,1 "
     "Ti F10 Right Card6,2 Ti3"}, // 13.9 s
    // Found on the mended code by the search in scripts/test.sh.
    {"resultsOverAnOpenMenuGiveTheBoardTheKeys", "seed=1797357569 abeceda:15",
     "Card4,1 F10 Card5,2 Card3,3 Ti Card1,1 Card3,1 Ti Card3,2 Card4,3 Ti Card1,3 Card2,1 Ti Card2,3 Card1,2 Ti "
     "Card4,2 Card2,2 Ti Ti3 Ti3 Ti3 Ti3 F10 Ti3 Ti3 Return"}, // 2.0 s
    {"frameStaysInTheGridAfterTwoRefusedLevels", "seed=1797357835 abeceda:6",
     "Velmitk1 Size640x480 Return F10 Right Down Return Return End"}, // 29.6 s
    // Found on the X server by the search on the code of d6674a7 (search seeds 1, 3 and 200).
    // Escape leaves the menus with the keys on the board, however the menu was opened.
    {"escapeLeavesAMenuOpenedByF10", "seed=2 x11 abeceda:6", "F10 Escape"}, // 12.0 s
    {"escapeLeavesAMenuOpenedByAClick", "seed=200 x11 abeceda:10", "Hra1 Escape"}, // 0.3 s
    // A click on a title drops its menu down after the keyboard has been in the menus.
    {"titleClickedAfterF10AndAClickOnTheBoardDropsItsMenu", "seed=1 x11 abeceda:10", "F10 Card1,2 Nastaven1"}, // 3.8 s
    {"titleClickedAfterAnItemClickedInAMenuOpenedByF10DropsItsMenu", "seed=19 x11 abeceda:10",
     "F10 Nov1 Nastaven1"}, // 56.8 s
    // Found on the X server after the fixes above (search seeds 1 and 500): keys gone along the bar onto a
    // command, the pointer then coming over a title.
    {"titleClickedAfterTheKeysWentAlongTheBarToACommandDropsItsMenu", "seed=24 x11 abeceda:10",
     "F10 Right Right Hra1"}, // 125.7 s
    {"titleClickedAfterLeftFromAClickedMenuDropsItsMenu", "seed=516 x11 abeceda:15", "Hra1 Left Nastaven1"}, // 67.6 s
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.world << " | " << row.steps;
}

class SequenceRow : public testing::TestWithParam<Row> {};

void replayOnX(const Row& row)
{
    QProcess replay;
    replay.setProcessChannelMode(QProcess::MergedChannels);
    replay.start(QStringLiteral(ZAPAMO_SEQUENCES),
                 {QStringLiteral("--replay"), QString::fromUtf8(row.world), QString::fromUtf8(row.steps)});
    ASSERT_TRUE(replay.waitForFinished(kLongestReplayMs)) << "the replay did not end";
    EXPECT_EQ(replay.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(replay.exitCode(), 0) << replay.readAll().toStdString();
}

TEST_P(SequenceRow, playsWithoutBreakingARule)
{
    const Row& row = GetParam();
    const std::optional<World> world = World::Parse(QString::fromUtf8(row.world));
    const std::optional<Steps> steps = ParseSteps(QString::fromUtf8(row.steps));
    ASSERT_TRUE(world && steps) << "the row does not parse";
    if (world->x11) {
        replayOnX(row);
        return;
    }
    const Outcome outcome = Replay(*world, *steps);
    EXPECT_FALSE(outcome.breach) << outcome.breach->rule.toStdString() << ": " << outcome.breach->detail.toStdString()
                                 << "\n  after " << StepsText(outcome.played).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Found, SequenceRow, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
