// The computer as a player: what it remembers and forgets, which cards it turns, and how often each
// strength wins whole 6 × 5 games against a player who guesses and one who never forgets.
#include "ComputerPlayer.h"
#include "RulesFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

class ComputerPlayerTest : public RulesFixture {
protected:
    ComputerPlayer computer(ComputerStrength strength)
    {
        return ComputerPlayer(strength, [this](int range) { return generator(range); });
    }
    QSize grid() const { return {game.board().Cols, game.board().Rows}; }
};

TEST_F(ComputerPlayerTest, turnsAPairItKnowsWheneverItKnowsOne)
{
    start(6);
    ComputerPlayer strong = computer(ComputerStrength::Strong);
    strong.Saw(card('b'), 2);
    strong.Saw(card('c'), 3);
    strong.Saw(card('B'), 2);
    for (int draw = 0; draw < 20; ++draw) {
        const Slot first = strong.FirstCard(game.board(), grid()).value();
        ASSERT_TRUE(first == card('b') || first == card('B'));
        const Slot partner = first == card('b') ? card('B') : card('b');
        EXPECT_EQ(strong.SecondCard(game.board(), grid(), first).value(), partner);
    }
}

// Without a known pair it turns a card it has not seen, and then the first card's partner if it saw it.
TEST_F(ComputerPlayerTest, turnsAnUnseenCardThenThePartnerItSaw)
{
    start(6);
    ComputerPlayer strong = computer(ComputerStrength::Strong);
    for (const char name : std::string("abcdef"))
        strong.Saw(card(name), name - 'a' + 1);
    const Slot first = strong.FirstCard(game.board(), grid()).value();
    const int pair = game.board().Cards[first.col][first.row].Id;
    EXPECT_FALSE(strong.Remembers(first));
    strong.Saw(first, pair);
    EXPECT_EQ(strong.SecondCard(game.board(), grid(), first).value(), card(static_cast<char>('a' + pair - 1)));
}

// Found cards are never turned again, and never remembered; a face-up card is not turned either.
TEST_F(ComputerPlayerTest, neverTurnsAFoundOrFaceUpCard)
{
    start(6);
    play("a A 1 b B 1 c C 1 d D 1 e");
    ComputerPlayer weak = computer(ComputerStrength::Weak);
    weak.Saw(card('a'), 1);
    weak.TurnEnded(game.board());
    EXPECT_FALSE(weak.Remembers(card('a')));
    for (int draw = 0; draw < 20; ++draw) {
        const Slot first = weak.FirstCard(game.board(), grid()).value();
        EXPECT_TRUE(first == card('E') || first == card('f') || first == card('F'));
        const Slot second = weak.SecondCard(game.board(), grid(), first).value();
        EXPECT_NE(second, first);
        EXPECT_NE(second, card('e'));
    }
}

TEST_F(ComputerPlayerTest, forgetsAtTheRateOfItsStrength)
{
    start(15, VeryHard);
    const struct {
        ComputerStrength strength;
        int rememberedAfterThreeTurnsAtMost;
        int rememberedAfterThreeTurnsAtLeast;
    } rows[] = {{ComputerStrength::Strong, 30, 30}, {ComputerStrength::Medium, 29, 20}, {ComputerStrength::Weak, 3, 0}};
    for (const auto& row : rows) {
        generator.Seed(1);
        ComputerPlayer player = computer(row.strength);
        for (const Slot slot : GridScan(6, 5))
            player.Saw(slot, game.board().Cards[slot.col][slot.row].Id);
        for (int turn = 0; turn < 3; ++turn)
            player.TurnEnded(game.board());
        int remembered = 0;
        for (const Slot slot : GridScan(6, 5))
            remembered += player.Remembers(slot) ? 1 : 0;
        EXPECT_LE(remembered, row.rememberedAfterThreeTurnsAtMost) << static_cast<int>(row.strength);
        EXPECT_GE(remembered, row.rememberedAfterThreeTurnsAtLeast) << static_cast<int>(row.strength);
    }
}

class AgainstTheComputer : public ComputerPlayerTest {
protected:
    void startAgainstTheComputer()
    {
        start(6);
        ASSERT_TRUE(playAgainstComputer(ComputerStrength::Strong));
        play("a b 1 2");
        ASSERT_EQ(game.board().Player, 2);
    }
    int cardsFaceUp() const { return static_cast<int>(cardsFaceUpOnTheBoard().size()); }
    // Two cards of one pair still in play.
    std::pair<Slot, Slot> aPairInPlay() const
    {
        std::map<int, Slot> seen;
        for (const Slot slot : GridScan(grid().width(), grid().height())) {
            const int pair = game.board().Cards[slot.col][slot.row].Id;
            if (pair == kNone)
                continue;
            if (seen.contains(pair))
                return {seen.at(pair), slot};
            seen.emplace(pair, slot);
        }
        return {};
    }
};

// Its turn begins once the person's ends; each tick of its own timer turns one card, and then the game's
// rhythm goes on as for anyone.
TEST_F(AgainstTheComputer, turnsOneCardATickOnceItsTurnBegins)
{
    startAgainstTheComputer();
    EXPECT_EQ(view.timers(), "ComputerMove");
    play("4");
    EXPECT_EQ(cardsFaceUp(), 1);
    EXPECT_EQ(view.timers(), "ComputerMove");
    play("4");
    EXPECT_EQ(cardsFaceUp(), 2);
    EXPECT_EQ(view.timers(), "PairCheck");
    EXPECT_EQ(game.board().PlayerAttempts[2], 1);
}

TEST_F(AgainstTheComputer, aPersonsClicksInItsTurnChangeNothing)
{
    startAgainstTheComputer();
    play("c");
    EXPECT_EQ(cardsFaceUp(), 0);
    play("4 c C");
    EXPECT_EQ(cardsFaceUp(), 1);
    EXPECT_EQ(game.board().PlayerAttempts[1], 1);
}

TEST_F(AgainstTheComputer, aCommandStopsItsTurnAtOnce)
{
    for (const char* command : {"new", "VeryEasy", "players1"}) {
        startAgainstTheComputer();
        play(std::string("4 ") + command);
        EXPECT_EQ(view.timers(), "") << command;
        EXPECT_EQ(game.board().Player, 1) << command;
        EXPECT_EQ(cardsFaceUp(), 0) << command;
    }
}

// The person finds a pair whenever it is their turn; the computer plays its own. Their pairs add up to
// the deal's, and a game against the computer is never a best of one person alone.
TEST_F(AgainstTheComputer, aWholeGameAddsUpAndSetsNoBest)
{
    start(6);
    ASSERT_TRUE(playAgainstComputer(ComputerStrength::Weak));
    for (int step = 0; step < 200 && !game.AllPairsFound(); ++step) {
        if (game.board().Player == 1) {
            const auto [first, second] = aPairInPlay();
            session.ClickCard(first);
            session.ClickCard(second);
            play("1");
        } else {
            play("4 4 1 2");
        }
    }
    ASSERT_TRUE(game.AllPairsFound());
    EXPECT_EQ(game.board().PlayerPairs[1] + game.board().PlayerPairs[2], 6);
    play("3 3 3 3 3 3");
    ASSERT_EQ(view.results.size(), 1u);
    EXPECT_FALSE(view.results[0].newBest);
}

// A player's way of choosing two cards; it sees every card either player turns.
class Chooser {
public:
    virtual ~Chooser() = default;
    virtual Slot First(const Board& board, QSize grid) = 0;
    virtual Slot Second(const Board& board, QSize grid, Slot first) = 0;
    virtual void Saw(Slot, int) {}
    virtual void TurnEnded(const Board&) {}
};

class Remembering : public Chooser {
public:
    explicit Remembering(ComputerPlayer player) : player(std::move(player)) {}
    Slot First(const Board& board, QSize grid) override { return player.FirstCard(board, grid).value(); }
    Slot Second(const Board& board, QSize grid, Slot first) override
    {
        return player.SecondCard(board, grid, first).value();
    }
    void Saw(Slot slot, int pair) override { player.Saw(slot, pair); }
    void TurnEnded(const Board& board) override { player.TurnEnded(board); }

private:
    ComputerPlayer player;
};

// Turns two cards at random, remembering nothing.
class Guessing : public Chooser {
public:
    explicit Guessing(RandomDraw random) : random(std::move(random)) {}
    Slot First(const Board& board, QSize grid) override { return pick(board, grid, {0, 0}); }
    Slot Second(const Board& board, QSize grid, Slot first) override { return pick(board, grid, first); }

private:
    Slot pick(const Board& board, QSize grid, Slot other)
    {
        std::vector<Slot> candidates;
        for (const Slot slot : GridScan(grid.width(), grid.height())) {
            const TCard& card = board.Cards[slot.col][slot.row];
            if (card.Id != kNone && !card.FaceUp && slot != other)
                candidates.push_back(slot);
        }
        return candidates.at(static_cast<std::size_t>(random(static_cast<int>(candidates.size()))));
    }
    RandomDraw random;
};

enum class Opponent { Guessing, NeverForgetting };

struct SimulationRow {
    const char* name;
    ComputerStrength strength;
    Opponent opponent;
    double computerWinsAtLeast;
    double computerWinsAtMost;
};

void PrintTo(const SimulationRow& row, std::ostream* out)
{
    *out << row.name;
}

class WholeGames : public ComputerPlayerTest, public testing::WithParamInterface<SimulationRow> {
protected:
    // Plays the game on the board to its end through the session, the person first, seeing every card
    // turned as the computer does; returns whether the computer found more pairs.
    bool computerWins(Chooser& person)
    {
        while (!game.AllPairsFound()) {
            if (game.board().Player == 1) {
                const Slot first = person.First(game.board(), grid());
                turn(first, person);
                turn(person.Second(game.board(), grid(), first), person);
            } else {
                play("4");
                see({game.board().FirstCol, game.board().FirstRow}, person);
                play("4");
                see({game.board().SecondCol, game.board().SecondRow}, person);
            }
            play("1 2");
            person.TurnEnded(game.board());
            view.calls.clear();
        }
        return game.board().PlayerPairs[2] > game.board().PlayerPairs[1];
    }

private:
    void turn(Slot slot, Chooser& person)
    {
        const TCard& card = game.board().Cards[slot.col][slot.row];
        ASSERT_NE(card.Id, kNone) << "a found card or an empty slot";
        ASSERT_FALSE(card.FaceUp) << "a card already face up";
        session.ClickCard(slot);
        see(slot, person);
    }
    void see(Slot slot, Chooser& person)
    {
        const TCard& card = game.board().Cards[slot.col][slot.row];
        ASSERT_TRUE(card.FaceUp);
        person.Saw(slot, card.Id);
    }
};

// 1,000 deals a row, each a 6 × 5 game of 15 pairs, so that no game is a draw. The bands keep the
// strengths apart: each beats a guessing player more often and loses to one who never forgets less often
// than the one below it, and "Slabý" loses to the latter at least nineteen times in twenty.
TEST_P(WholeGames, computerWinsAsOftenAsItsStrengthSays)
{
    const SimulationRow& row = GetParam();
    const RandomDraw random = [this](int range) { return generator(range); };
    start(15, VeryHard);
    ASSERT_TRUE(playAgainstComputer(row.strength));
    constexpr int kDeals = 1000;
    int wins = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        ASSERT_TRUE(newGame());
        std::unique_ptr<Chooser> person;
        if (row.opponent == Opponent::Guessing)
            person = std::make_unique<Guessing>(random);
        else
            person = std::make_unique<Remembering>(ComputerPlayer(ComputerStrength::Strong, random));
        wins += computerWins(*person) ? 1 : 0;
    }
    const double share = double(wins) / kDeals;
    RecordProperty("computerWins", std::to_string(share));
    EXPECT_GE(share, row.computerWinsAtLeast);
    EXPECT_LE(share, row.computerWinsAtMost);
}

const SimulationRow kSimulations[] = {
    {"strongAgainstGuessing", ComputerStrength::Strong, Opponent::Guessing, 0.95, 1.0},
    {"mediumAgainstGuessing", ComputerStrength::Medium, Opponent::Guessing, 0.90, 1.0},
    {"weakAgainstGuessing", ComputerStrength::Weak, Opponent::Guessing, 0.70, 0.90},
    {"strongAgainstNeverForgetting", ComputerStrength::Strong, Opponent::NeverForgetting, 0.40, 0.60},
    {"mediumAgainstNeverForgetting", ComputerStrength::Medium, Opponent::NeverForgetting, 0.05, 0.25},
    {"weakAgainstNeverForgetting", ComputerStrength::Weak, Opponent::NeverForgetting, 0.0, 0.05},
};

INSTANTIATE_TEST_SUITE_P(Strengths, WholeGames, testing::ValuesIn(kSimulations),
                         [](const testing::TestParamInfo<SimulationRow>& info) { return std::string(info.param.name); });

} // namespace
