// The end of a game: the blink, the results told once, the previews afterwards, and a deal that cuts
// the blink short.
#include "RulesFixture.h"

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

} // namespace
