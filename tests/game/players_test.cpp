// Players taking turns: roads of clicks and ticks for several players, whose turn it then is and what
// each player scored.
#include "RulesFixture.h"

#include <sstream>

namespace {

// One road and the state it must end in. The counts are kept as text so that one comparison covers
// every player and a failure prints the whole row of scores.
struct PlayersRow {
    const char* name;
    int players;
    const char* road;
    int player; // whose turn it is at the end
    const char* pairs;    // each player's pairs, "1 0"
    const char* attempts; // each player's attempts
};

// GoogleTest finds this by argument type and prints the road in a failure instead of the bytes of
// the row.
void PrintTo(const PlayersRow& row, std::ostream* out)
{
    *out << row.players << " players: " << row.road;
}

class PlayersFixture : public RulesFixture {
protected:
    // Starts a game first and then sets the number of players on it. The default of 15 faces is
    // enough for the largest grid, 6 x 5 with 15 pairs, so a road may choose any level; 6 faces
    // fill only 4 x 3. A failed ASSERT here leaves this helper alone, and the calling test runs
    // on.
    void startFor(int players, int faces = 15)
    {
        start(faces);
        ASSERT_TRUE(choosePlayers(players));
    }
    // Joins the counts of players 1 to PlayerCount with single spaces, so a wrong number of
    // players also fails the comparison: three players give "0 0 0", two give "0 0".
    std::string scores(const OneBasedArray<int, kMaxPlayers>& counts) const
    {
        std::ostringstream out;
        for (int player = 1; player <= game.board().PlayerCount; ++player)
            out << (player > 1 ? " " : "") << counts[player];
        return out.str();
    }
};

class TakingTurns : public PlayersFixture, public testing::WithParamInterface<PlayersRow> {};

// For example, "a b 1 2 a A 1" with two players: the first misses and the turn-back passes the
// turn, then the second finds a pair and keeps it. That ends at player 2 with pairs "0 1" and
// attempts "1 1".
TEST_P(TakingTurns, roadEndsWithTheTurnAndScores)
{
    const PlayersRow& row = GetParam();
    startFor(row.players);
    play(row.road);
    EXPECT_EQ(game.board().Player, row.player);
    EXPECT_EQ(scores(game.board().PlayerPairs), row.pairs);
    EXPECT_EQ(scores(game.board().PlayerAttempts), row.attempts);
}

// Cards of pair 1 are "a" and "A" ...; "1" ticks the pair check, "2" the turn-back.
const PlayersRow kRoads[] = {
    {"firstPlayerBegins", 2, "", 1, "0 0", "0 0"},
    {"foundPairKeepsTheTurn", 2, "a A 1", 1, "1 0", "1 0"},
    {"foundPairsInARowKeepTheTurn", 2, "a A 1 b B 1 c C 1", 1, "3 0", "3 0"},
    {"mismatchShownKeepsTheTurnUntilTurnedBack", 2, "a b 1", 1, "0 0", "1 0"},
    {"mismatchTurnedBackPassesTheTurn", 2, "a b 1 2", 2, "0 0", "1 0"},
    {"nextPlayerScoresForThemselves", 2, "a b 1 2 a A 1", 2, "0 1", "1 1"},
    {"turnGoesRoundTwoPlayers", 2, "a b 1 2 a b 1 2", 1, "0 0", "1 1"},
    {"thirdPlayerFollowsTheSecond", 3, "a b 1 2 c d 1 2", 3, "0 0 0", "1 1 0"},
    {"turnGoesRoundFourPlayers", 4, "a b 1 2 a b 1 2 a b 1 2 a b 1 2", 1, "0 0 0 0", "1 1 1 1"},
    {"fourPlayersEachFindAPair", 4, "a A 1 b c 1 2 b B 1 c d 1 2 c C 1 d e 1 2 d D 1", 4, "1 1 1 1",
     "2 2 2 1"},
    {"onePlayerKeepsTheTurnAfterAMismatch", 1, "a b 1 2", 1, "0", "1"},
    {"clicksDuringTheCheckCountForNobody", 2, "a b c A 1 2", 2, "0 0", "1 0"},
    {"newGameStartsFromTheFirstPlayer", 2, "a b 1 2 a A 1 new", 1, "0 0", "0 0"},
    {"newGameStopsAPendingTurnBackWithoutPassing", 3, "a b 1 new", 1, "0 0 0", "0 0 0"},
    {"levelStartsFromTheFirstPlayer", 2, "a b 1 2 a A 1 Easy", 1, "0 0", "0 0"},
    {"resizeKeepsTheTurn", 2, "a b 1 2 640x480 a A 1", 2, "0 1", "1 1"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roads, TakingTurns, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<PlayersRow>& info) { return std::string(info.param.name); });

struct EndRow {
    const char* name;
    const char* road;
    // Player numbers in ascending order; more than one means a draw.
    QList<int> leaders;
};

class Ending : public PlayersFixture, public testing::WithParamInterface<EndRow> {};

// The roads stop at the last pair, with no blink ticks, so the leaders are asked for before the
// results are told.
TEST_P(Ending, mostPairsLead)
{
    startFor(2, 6);
    play(GetParam().road);
    // Shows that the road really found all six pairs of 4 x 3, so the leaders are those of a full
    // game.
    EXPECT_EQ(game.board().PlayerPairs[1] + game.board().PlayerPairs[2], 6);
    EXPECT_EQ(game.Leaders(), GetParam().leaders);
}

// In "secondPlayerWins" the first player misses, the second finds a to d and misses, and the first
// takes e and f: 2 pairs to 4. In "equalPairsAreADraw" each finds 3, with 4 attempts against 3.
const EndRow kEnds[] = {
    {"firstPlayerWinsAlone", "a A 1 b B 1 c C 1 d D 1 e E 1 f F 1", {1}},
    {"secondPlayerWins", "a b 1 2 a A 1 b B 1 c C 1 d D 1 e f 1 2 e E 1 f F 1", {2}},
    {"equalPairsAreADraw", "a A 1 b B 1 c C 1 d e 1 2 d D 1 e E 1 f F 1", {1, 2}},
    // Attempts do not break a tie: the second player took fewer, and it is still a draw.
    {"fewerAttemptsStillDraw", "a b 1 2 a A 1 b B 1 c C 1 d e 1 2 d D 1 e E 1 f F 1", {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Ends, Ending, testing::ValuesIn(kEnds),
                         [](const testing::TestParamInfo<EndRow>& info) { return std::string(info.param.name); });

using Players = PlayersFixture;

// The turns go 1, 2, 3 and back to 1, giving 2, 2 and 3 attempts, 7 in all, and 1, 1 and 2 pairs.
TEST_F(Players, scoresAddUpToTheGame)
{
    startFor(3, 6);
    play("a b 1 2 a A 1 c d 1 2 b B 1 c C 1 d e 1 2 d D 1");
    const Board& board = game.board();
    EXPECT_EQ(board.PlayerAttempts[1] + board.PlayerAttempts[2] + board.PlayerAttempts[3], board.Attempts);
    EXPECT_EQ(board.PlayerPairs[1] + board.PlayerPairs[2] + board.PlayerPairs[3], 4);
}

TEST_F(Players, setChangeStartsFromTheFirstPlayerAndKeepsThePlayers)
{
    startFor(3);
    // Leaves the second player on turn with a pair, so that both the turn and the scores have
    // something to reset.
    play("a b 1 2 a A 1");
    ASSERT_TRUE(chooseSet(makeSet(15)));
    EXPECT_EQ(game.board().PlayerCount, 3);
    EXPECT_EQ(game.board().Player, 1);
    EXPECT_EQ(scores(game.board().PlayerPairs), "0 0 0");
}

TEST_F(Players, levelAndNewGameKeepThePlayers)
{
    startFor(4);
    play("Easy new");
    EXPECT_EQ(game.board().PlayerCount, 4);
    play("players1");
    EXPECT_EQ(game.board().PlayerCount, 1);
}

// The window refuses the players' command as it refuses "Nová": the game on the board goes on as it was.
TEST_F(Players, refusedCommandChangesNothing)
{
    startFor(2, 6);
    // Six faces cannot fill the 4 x 4 of Easy, and once that level is asked for, the change to
    // three players is refused too. The second player's turn and open card must survive both.
    play("a b 1 2 a Easy players3");
    EXPECT_EQ(game.board().PlayerCount, 2);
    EXPECT_EQ(game.board().Player, 2);
    EXPECT_EQ(facesUp(), "a");
}

TEST_F(Players, foundPairShowsItsFinder)
{
    startFor(2);
    play("a b 1 2");
    // Forgets the calls made when the turn passed, so the "players" looked for below can only come
    // from the found pair.
    view.calls.clear();
    play("c C 1");
    EXPECT_TRUE(view.at(card('c')).finderShown);
    EXPECT_TRUE(view.at(card('C')).finderShown);
    EXPECT_FALSE(view.at(card('a')).finderShown);
    EXPECT_EQ(game.board().Cards[card('c').col][card('c').row].Finder, 2);
    EXPECT_TRUE(view.calls.contains("players"));
}

TEST_F(Players, turnPassedIsShown)
{
    startFor(2);
    play("a b 1");
    // Cleared between the check and the turn-back, because it is the second tick that passes the
    // turn.
    view.calls.clear();
    play("2");
    EXPECT_TRUE(view.calls.contains("players"));
}

// With one player the view hears nothing of players: the window stays as it always was.
TEST_F(Players, onePlayerTellsNothingOfPlayers)
{
    // The road takes in a mismatch, every pair found, the whole blink and a new deal, so each of
    // these is covered for a lone player.
    start(6);
    play("a b 1 2 " + FlawlessRoad(6) + " 3 3 3 3 3 3 new");
    for (const QString& call : view.calls)
        EXPECT_FALSE(call.startsWith("players") || call.startsWith("finder")) << call.toStdString();
}

} // namespace
