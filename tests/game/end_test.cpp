// The end of a game: the blink, the results told once, the previews afterwards, and a deal that cuts
// the blink short.
#include "RulesFixture.h"

#include <QDir>

#include <optional>

namespace {

struct BlinkRow {
    const char* name;
    LevelName level;
    std::string road;
    const char* grid;
    const char* results;
};

void PrintTo(const BlinkRow& row, std::ostream* out)
{
    *out << row.name;
}

class Blink : public RulesFixture, public testing::WithParamInterface<BlinkRow> {};

// Six steps hide and show the cards of the grid, the empty cell of 5 x 5 with them, and leave them
// shown; the last one tells the attempts, once, and makes the cards open their pictures.
TEST_P(Blink, sixStepsThenTheResultsOnce)
{
    const BlinkRow& row = GetParam();
    start(15, row.level);
    play(row.road);
    ASSERT_EQ(view.timers(), "Blink");
    view.calls.clear();

    QStringList shown;
    for (int step = 1; step <= 6; ++step) {
        EXPECT_FALSE(game.board().Over) << "before step " << step;
        play("3");
        shown << view.shownSlots();
    }
    EXPECT_EQ(shown, QStringList({"", row.grid, "", row.grid, "", row.grid}));
    EXPECT_EQ(view.calls.filter(QStringLiteral("results")), QStringList{row.results});
    EXPECT_EQ(view.calls.filter(QStringLiteral("timer")), QStringList{"timer Blink off"});
    EXPECT_TRUE(game.board().Over);
}

INSTANTIATE_TEST_SUITE_P(
    Games, Blink,
    testing::Values(BlinkRow{"flawless4x3", VeryEasy, FlawlessRoad(6), "4x3", "results 6"},
                    BlinkRow{"withMisses4x3", VeryEasy, "a b 1 2 c d 1 2 " + FlawlessRoad(6), "4x3",
                             "results 8"},
                    BlinkRow{"flawless5x5", Hard, FlawlessRoad(12), "5x5", "results 12"}),
    [](const testing::TestParamInfo<BlinkRow>& info) { return std::string(info.param.name); });

struct PreviewRow {
    const char* name;
    char card;
    bool opens;
};

void PrintTo(const PreviewRow& row, std::ostream* out)
{
    *out << row.name;
}

class PreviewAfterTheGame : public RulesFixture, public testing::WithParamInterface<PreviewRow> {};

// After the game a click on a card opens its face, found first or last; the empty cell of 5 x 5 has none
// to open.
TEST_P(PreviewAfterTheGame, cardOpensItsPictureAfterTheGame)
{
    const PreviewRow& row = GetParam();
    start(15, Hard);
    play(FlawlessRoad(12) + " 3 3 3 3 3 3");
    ASSERT_TRUE(game.board().Over);
    view.calls.clear();

    play(std::string(1, row.card));
    const QString face = game.board().Cards[card(row.card).col][card(row.card).row].FileName;
    if (row.opens)
        EXPECT_EQ(view.calls, QStringList({"hide preview", "preview " + face}));
    else
        EXPECT_EQ(view.calls, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cards, PreviewAfterTheGame,
                         testing::Values(PreviewRow{"firstFound", 'a', true}, PreviewRow{"lastFound", 'L', true},
                                         PreviewRow{"emptyCell", '.', false}),
                         [](const testing::TestParamInfo<PreviewRow>& info) { return std::string(info.param.name); });

struct DealRow {
    const char* command;
    const char* grid;
};

void PrintTo(const DealRow& row, std::ostream* out)
{
    *out << row.command;
}

class DealDuringTheBlink : public RulesFixture, public testing::WithParamInterface<DealRow> {};

// A command that deals stops the blink, on a step that hid the cards: no results are told for the game
// cut short, and the new grid shows.
TEST_P(DealDuringTheBlink, stopsItWithoutResults)
{
    start(15);
    play(FlawlessRoad(6) + " 3 3 3");
    view.calls.clear();
    play(GetParam().command);

    EXPECT_EQ(view.timers(), "");
    EXPECT_TRUE(view.calls.filter(QStringLiteral("results")).isEmpty());
    EXPECT_FALSE(game.board().Over);
    EXPECT_EQ(game.board().Attempts, 0);
    EXPECT_EQ(facesUp(), "");
    EXPECT_EQ(view.shownSlots(), GetParam().grid);
}

INSTANTIATE_TEST_SUITE_P(Commands, DealDuringTheBlink, testing::Values(DealRow{"new", "4x3"}, DealRow{"Easy", "4x4"}),
                         [](const testing::TestParamInfo<DealRow>& info) { return std::string(info.param.command); });


struct BestRow {
    const char* name;
    std::optional<BestResult> kept; // for the set at 4 x 3
    int players;
    bool newBest;
};

void PrintTo(const BestRow& row, std::ostream* out)
{
    *out << row.name;
}

class NewBest : public RulesFixture, public testing::WithParamInterface<BestRow> {};

// A flawless 4 x 3 game alone takes 6 attempts and, on a clock that stands still, no time: the result
// says whether it beats the best kept for its set and level.
TEST_P(NewBest, resultSaysWhetherItBeatsTheBestKept)
{
    const BestRow& row = GetParam();
    start(6);
    const QString set = QDir(game.board().SetDir).dirName();
    kept[{set, Medium}] = {1, 1};
    if (row.kept)
        kept[{set, VeryEasy}] = *row.kept;
    if (row.players > 1)
        choosePlayers(row.players);
    play(FlawlessRoad(6) + " 3 3 3 3 3 3");
    ASSERT_EQ(view.results.size(), 1u);
    EXPECT_EQ(view.results[0].set, set);
    EXPECT_EQ(view.results[0].newBest, row.newBest);
}

INSTANTIATE_TEST_SUITE_P(Kept, NewBest,
                         testing::Values(BestRow{"noneKept", std::nullopt, 1, true},
                                         BestRow{"fewerAttempts", BestResult{7, 0}, 1, true},
                                         BestRow{"sameAttemptsSooner", BestResult{6, 5}, 1, true},
                                         BestRow{"equalled", BestResult{6, 0}, 1, false},
                                         BestRow{"moreAttemptsThanKept", BestResult{5, 100}, 1, false},
                                         BestRow{"twoPlayersNeverSetABest", std::nullopt, 2, false}),
                         [](const testing::TestParamInfo<BestRow>& info) { return std::string(info.param.name); });

} // namespace
