// Turning cards and judging pairs: roads of clicks and ticks, and what a person then sees.
#include "RulesFixture.h"

#include <stdexcept>

namespace {

struct TurnRow {
    const char* name;
    LevelName level;
    const char* road;
    int turnState;
    int attempts;
    const char* facesUp;
    const char* waiting; // the card that takes no clicks while its pair is judged
    const char* timers;
};

void PrintTo(const TurnRow& row, std::ostream* out)
{
    *out << row.road;
}

class Turning : public RulesFixture, public testing::WithParamInterface<TurnRow> {};

TEST_P(Turning, roadEndsAsAPersonSeesIt)
{
    const TurnRow& row = GetParam();
    start(15, row.level);
    play(row.road);
    EXPECT_EQ(game.board().TurnState, row.turnState);
    EXPECT_EQ(game.board().Attempts, row.attempts);
    EXPECT_EQ(facesUp(), row.facesUp);
    EXPECT_EQ(cardsFaceUpOnTheBoard(), row.facesUp) << "the board and the view differ on which cards are up";
    EXPECT_EQ(waitingCards(), row.waiting);
    EXPECT_EQ(view.timers(), row.timers);
}

// Cards of pair 1 are "a" and "A", of pair 2 "b" and "B" ...; "1" ticks the pair check, "2" the turn-back.
const TurnRow kRoads[] = {
    {"firstCardTurnsFaceUp", VeryEasy, "a", 1, 0, "a", "", ""},
    {"firstCardClickedAgainCountsNothing", VeryEasy, "a a", 1, 0, "a", "", ""},
    {"secondCardIsAnAttemptAwaitingTheCheck", VeryEasy, "a b", 2, 1, "ab", "b", "PairCheck"},
    {"threeQuickClicksTurnOnlyTwo", VeryEasy, "a b c", 2, 1, "ab", "b", "PairCheck"},
    {"clicksDuringTheCheckAreIgnored", VeryEasy, "a b A B", 2, 1, "ab", "b", "PairCheck"},
    {"pairFoundStaysFaceUp", VeryEasy, "a A 1", 0, 1, "aA", "", ""},
    {"mismatchIsShownForTwoSeconds", VeryEasy, "a b 1", 2, 1, "ab", "b", "TurnBack"},
    {"clicksDuringTheShowAreIgnored", VeryEasy, "a b 1 c A", 2, 1, "ab", "b", "TurnBack"},
    {"mismatchIsTurnedBack", VeryEasy, "a b 1 2", 0, 1, "", "", ""},
    {"cardOfAMismatchStartsTheNextTurn", VeryEasy, "a b 1 2 b B", 2, 2, "bB", "B", "PairCheck"},
    {"foundCardClickedIsNoTurn", VeryEasy, "a A 1 A", 0, 1, "aA", "", ""},
    {"foundCardClickedIsNoSecondCard", VeryEasy, "a A 1 b a", 1, 1, "aAb", "", ""},
    {"emptySlotClickedIsNoTurn", VeryEasy, ". a .", 1, 0, "a", "", ""},
    {"emptyCellOf5x5ClickedIsNoTurn", Hard, ". a .", 1, 0, "a", "", ""},
    {"missesCountAsAttempts", VeryEasy, "a b 1 2 a A 1 c b 1 2 b B 1", 0, 4, "aAbB", "", ""},
    {"flawless4x3GameTakesSixAttempts", VeryEasy, "a A 1 b B 1 c C 1 d D 1 e E 1 f F 1", 0, 6, "aAbBcCdDeEfF", "",
     "Blink"},
    // A deal stops the pending check and turn-back: they would act on the cards of the new deal.
    {"newGameStopsThePendingCheck", VeryEasy, "a b new", 0, 0, "", "", ""},
    {"newGameStopsTheTurnBack", VeryEasy, "a b 1 new", 0, 0, "", "", ""},
    // A layout only moves cards: the turn under way and a pending pair stay as they were.
    {"firstCardStaysFirstAfterALayout", VeryEasy, "a 640x480 A", 2, 1, "aA", "A", "PairCheck"},
    {"pendingPairIsJudgedAfterALayout", VeryEasy, "a b 300x200 c 1", 2, 1, "ab", "b", "TurnBack"},
    {"foundPairsStayUpAfterALayout", VeryEasy, "a A 1 b 1024x768 B 1", 0, 2, "aAbB", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Roads, Turning, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<TurnRow>& info) { return std::string(info.param.name); });

// The turn ends before the backs are shown: a back that cannot be read is reported once, and the next
// click starts a turn.
using Judging = RulesFixture;

TEST_F(Judging, turnBackWhoseBackCannotBeReadStillEndsTheTurn)
{
    start(6);
    play("a b 1");
    view.readableBacks = 0;
    EXPECT_THROW(play("2"), std::runtime_error);
    EXPECT_EQ(view.timers(), "");
    play("c");
    EXPECT_EQ(game.board().TurnState, kFirstCardTurned);
    EXPECT_EQ(facesUp(), "abc");
}

// Each judged pair is news once, when it is found or when it is turned back; nothing else is.
TEST_F(Judging, eachJudgedPairIsNewsOnce)
{
    start(6);
    play("a b 1 2 a A 1 b c");
    QStringList news;
    for (const QString& call : view.calls) {
        if (call == "found" || call == "turned back")
            news << call;
    }
    EXPECT_EQ(news, QStringList({"turned back", "found"}));
}

} // namespace
