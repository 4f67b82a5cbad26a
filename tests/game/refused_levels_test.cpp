// Levels and "Nová" refused for too few pictures: the game on the board goes on as it was, and the grid
// asked for takes over at the next layout.
#include "RulesFixture.h"

namespace {

struct RefusedRow {
    const char* name;
    int faces;
    std::string road;
    int turnState;
    int attempts;
    const char* facesUp;
    const char* timers;
    const char* playedGrid;
    const char* shown;
    const char* results;
};

void PrintTo(const RefusedRow& row, std::ostream* out)
{
    *out << row.road;
}

class RefusedLevels : public RulesFixture, public testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedLevels, leaveTheGameOnTheBoardAsItIs)
{
    const RefusedRow& row = GetParam();
    start(row.faces);
    play(row.road);
    const QSize played = game.PlayedGrid();
    EXPECT_EQ(game.board().TurnState, row.turnState);
    EXPECT_EQ(game.board().Attempts, row.attempts);
    EXPECT_EQ(facesUp(), row.facesUp);
    EXPECT_EQ(view.timers(), row.timers);
    EXPECT_EQ(QStringLiteral("%1x%2").arg(played.width()).arg(played.height()), row.playedGrid);
    EXPECT_EQ(view.shownSlots(), row.shown);
    EXPECT_EQ(view.calls.filter(QStringLiteral("results")).join(u' '), row.results);
}

const std::string kFlawless = FlawlessRoad(6);
const char* const kAllUp = "aAbBcCdDeEfF";

// A set of 6 faces deals only 4 x 3; every other level and, after one, "Nová" (new) is refused.
const RefusedRow kRoads[] = {
    {"keepsTheFirstCard", 6, "a VeryHard", 1, 0, "a", "", "4x3", "4x3", ""},
    {"keepsThePendingCheck", 6, "a b VeryHard", 2, 1, "ab", "PairCheck", "4x3", "4x3", ""},
    {"keepsTheMismatchToTurnBack", 6, "a b Easy 1 2", 0, 1, "", "", "4x3", "4x3", ""},
    {"newGameAfterItIsRefusedToo", 6, "a b 1 Medium new", 2, 1, "ab", "TurnBack", "4x3", "4x3", ""},
    {"keepsTheBlink", 6, kFlawless + " 3 VeryHard", 0, 6, kAllUp, "Blink", "4x3", "", ""},
    {"blinkShowsNoSlotOutsideTheLaidOutGrid", 6, kFlawless + " VeryHard 3 3 3 3 3 3", 0, 6, kAllUp, "", "4x3", "4x3",
     "results 6"},
    {"blinkGoesOverTheGridLaidOutMeanwhile", 6, kFlawless + " 3 VeryHard 640x480 3 3 3 3 3", 0, 6, kAllUp, "", "6x5",
     "6x5", "results 6"},
    // The next layout spreads the old game over the grid asked for.
    {"layoutSpreadsTheGameOverTheAskedGrid", 6, "a b 1 VeryHard 640x480", 2, 1, "ab", "TurnBack", "6x5", "6x5", ""},
    {"keepsTheGridLaidOutUntilTheNextLayout", 6, "VeryHard 160x500 Medium", 0, 0, "", "", "5x4", "6x5", ""},
    {"layoutHidesEmptySlotsOutsideTheAskedGrid", 6, "VeryHard 160x500 Medium 1024x768", 0, 0, "", "", "5x4", "5x4", ""},
    {"twoRefusalsPlayWhereBothGridsAgree", 6, "VeryHard 640x480 Easy", 0, 0, "", "", "4x4", "6x5", ""},
    {"largerGameKeptAsItIs", 10, "Medium a A 1 b VeryHard 300x300", 1, 1, "aAb", "", "6x5", "6x5", ""},
    // A game dealt after refusals is whole again.
    {"gameDealtAfterRefusalsPlaysToTheEnd", 6, "a b VeryHard 640x480 Easy VeryEasy " + kFlawless + " 3 3 3 3 3 3", 0,
     6, kAllUp, "", "4x3", "4x3", "results 6"},
};

INSTANTIATE_TEST_SUITE_P(Roads, RefusedLevels, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.name); });

using RefusedLevelLayout = RulesFixture;

// The last card of the dealt 4 x 3 grid lies in the cell of the 6 x 5 grid asked for, as its face.
TEST_F(RefusedLevelLayout, placesTheOldCardsInTheCellsOfTheAskedGrid)
{
    start(6);
    const Slot last{4, 3};
    session.ClickCard(last);
    play("VeryHard 640x480");
    EXPECT_EQ(view.at(last).place, (CardPlace{329, 204, 83, 72}));
    EXPECT_EQ(view.at(last).side, RecordingView::Side::Face);
}


// Which refusal ends the program is the game's to say: "Těžká" alone, and play stops before the person is
// told, a pair waiting to be judged included.
using RefusalOutcome = RulesFixture;

TEST_F(RefusalOutcome, onlyTezkaTooLargeForTheSetEndsTheProgram)
{
    const struct {
        LevelName level;
        CommandOutcome outcome;
        const char* timers;
    } rows[] = {
        {VeryEasy, CommandOutcome::Dealt, ""},
        {Easy, CommandOutcome::Refused, "PairCheck"},
        {Medium, CommandOutcome::Refused, "PairCheck"},
        {Hard, CommandOutcome::EndsProgram, ""},
        {VeryHard, CommandOutcome::Refused, "PairCheck"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.level));
        start(6);
        play("a b");
        chooseLevel(row.level);
        EXPECT_EQ(lastOutcome, row.outcome);
        EXPECT_EQ(view.timers(), row.timers);
    }
    start(6);
    play("Medium");
    EXPECT_FALSE(newGame()) << "Nová at a refused level";
    EXPECT_EQ(lastOutcome, CommandOutcome::Refused);
}

} // namespace
