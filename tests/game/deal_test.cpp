// Dealing: which pictures take part, which card goes where, the back, and a deal a back stops.
#include "Random.h"

#include "RulesFixture.h"

#include <map>
#include <set>
#include <stdexcept>

namespace {

using Dealing = RulesFixture;

// One seed of the game's own generator gives one deal, whatever the program's generator does: the
// pictures drawn in pair order, then each card's column drawn before its row.
TEST_F(Dealing, seedPinsTheWholeDeal)
{
    generator.Seed(2026);
    Randomize();
    ASSERT_TRUE(startWith(makeSet(8)));

    QString pictures;
    for (int pair = 1; pair <= 6; ++pair)
        pictures += QString::number(game.board().Pairs[pair]);
    QString ids;
    for (const auto [col, row] : GridScan(4, 3))
        ids += QString::number(game.board().Cards[col][row].Id);
    EXPECT_EQ(pictures, "274816");
    // Row by row, the pair on each cell.
    EXPECT_EQ(ids, "5132" "6461" "2453");
}

struct LevelRow {
    LevelName level;
    const char* grid;
    int emptyCells;
};

void PrintTo(const LevelRow& row, std::ostream* out)
{
    *out << row.grid;
}

class DealingAtEveryLevel : public Dealing, public testing::WithParamInterface<LevelRow> {};

// With exactly as many pictures as pairs, whatever the seed.
TEST_P(DealingAtEveryLevel, putsEachPairOnTwoCellsOfTheGridAndUsesEveryPictureOnce)
{
    const auto [level, grid, emptyCells] = GetParam();
    const int cols = kLevels[level].cols;
    const int rows = kLevels[level].rows;
    const int pairs = cols * rows / 2;
    session.AskLevel(level);
    ASSERT_TRUE(startWith(makeSet(pairs)));
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        generator.Seed(seed);
        ASSERT_TRUE(newGame());
        std::map<int, int> cardsOfPair;
        int empty = 0;
        for (const Slot slot : GridScan(kMaxCols, kMaxRows)) {
            const int id = game.board().Cards[slot.col][slot.row].Id;
            const bool inGrid = slot.col <= cols && slot.row <= rows;
            if (id != kNone) {
                EXPECT_TRUE(inGrid) << slot.col << "," << slot.row;
                EXPECT_EQ(view.at(slot).side, RecordingView::Side::Back) << slot.col << "," << slot.row;
                ++cardsOfPair[id];
            } else if (inGrid) {
                ++empty;
            }
        }
        EXPECT_EQ(empty, emptyCells);
        EXPECT_EQ(static_cast<int>(cardsOfPair.size()), pairs);
        for (const auto& [pair, count] : cardsOfPair)
            EXPECT_EQ(count, 2) << "pair " << pair;

        std::set<int> pictures;
        for (int pair = 1; pair <= kMaxPairs; ++pair) {
            if (pair <= pairs)
                pictures.insert(game.board().Pairs[pair]);
            else
                EXPECT_EQ(game.board().Pairs[pair], kNone);
        }
        EXPECT_EQ(static_cast<int>(pictures.size()), pairs) << "every picture once";
        EXPECT_EQ(*pictures.begin(), 1);
        EXPECT_EQ(*pictures.rbegin(), pairs);
        EXPECT_EQ(view.shownSlots(), grid);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DealingAtEveryLevel,
                         testing::Values(LevelRow{VeryEasy, "4x3", 0}, LevelRow{Easy, "4x4", 0},
                                         LevelRow{Medium, "5x4", 0}, LevelRow{Hard, "5x5", 1},
                                         LevelRow{VeryHard, "6x5", 0}),
                         [](const testing::TestParamInfo<LevelRow>& info) {
                             return std::string(info.param.grid);
                         });

// Pair n shows the face its picture number picks from the set's listing: hidden faces and any case of
// the extension count, the back in capitals and other files do not.
TEST_F(Dealing, eachPairShowsTheFaceItsPictureNumberPicksFromTheListing)
{
    const QString set = makeSetFolder(13, {"_O.JPG", ".b.jpg", "A.JPG", "c.jpeg", "notes.txt"});
    QStringList listing = {".b.jpg", "A.JPG"};
    for (int face = 1; face <= 13; ++face)
        listing << QStringLiteral("face%1.jpg").arg(face, 2, 10, QLatin1Char('0'));
    session.AskLevel(VeryHard);
    ASSERT_TRUE(startWith(set));

    for (const auto [col, row] : GridScan(6, 5)) {
        const TCard& card = game.board().Cards[col][row];
        ASSERT_NE(card.Id, kNone);
        EXPECT_EQ(card.FileName, set + listing.at(game.board().Pairs[card.Id] - 1)) << col << "," << row;
    }
}

struct BackRow {
    const char* name;
    QStringList files;
    const char* back;
};

void PrintTo(const BackRow& row, std::ostream* out)
{
    *out << row.name;
}

class TheBack : public Dealing, public testing::WithParamInterface<BackRow> {};

TEST_P(TheBack, isTheSetsBackFileInAnyCaseAndNeverAFace)
{
    const QString set = makeSetFolder(6, GetParam().files);
    ASSERT_TRUE(startWith(set));
    EXPECT_EQ(game.board().BackFile, *GetParam().back ? set + GetParam().back : QString());
    for (const auto [col, row] : GridScan(4, 3))
        EXPECT_NE(game.board().Cards[col][row].FileName.compare(game.board().BackFile, Qt::CaseInsensitive), 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, TheBack,
                         testing::Values(BackRow{"lowerCase", {"_o.jpg"}, "_o.jpg"},
                                         BackRow{"capitals", {"_O.JPG"}, "_O.JPG"},
                                         BackRow{"exactNameBesideCapitals", {"_O.JPG", "_o.jpg"}, "_o.jpg"},
                                         BackRow{"missingLeavesTheBackToTheWindow", {}, ""}),
                         [](const testing::TestParamInfo<BackRow>& info) { return std::string(info.param.name); });

// A new deal forgets the game before: its attempts, faces, blink and results, and closes its preview.
TEST_F(Dealing, dealAfterAPlayedGameStartsAfresh)
{
    start(6);
    play("b c 1 2 " + FlawlessRoad(6) + " 3 3 3 3 3 3");
    ASSERT_TRUE(game.board().Over);
    ASSERT_EQ(game.board().Attempts, 7);
    view.calls.clear();

    play("new");
    EXPECT_TRUE(view.calls.contains("hide preview"));
    EXPECT_EQ(game.board().Attempts, 0);
    EXPECT_EQ(game.board().TurnState, kNoCardTurned);
    EXPECT_FALSE(game.board().Over);
    EXPECT_EQ(facesUp(), "");
    EXPECT_EQ(view.timers(), "");
    EXPECT_EQ(view.shownSlots(), "4x3");
}

// A back that cannot be read stops the deal at that card: the cards before it are dealt, the board is not
// laid out again, and the error goes to the window that shows it.
TEST_F(Dealing, backThatCannotBeReadStopsTheDealAtThatCard)
{
    start(6);
    play("640x480");
    view.calls.clear();
    view.readableBacks = 2;

    EXPECT_THROW(play("new"), std::runtime_error);
    std::map<int, int> cardsOfPair;
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        if (game.board().Cards[col][row].Id != kNone)
            ++cardsOfPair[game.board().Cards[col][row].Id];
    }
    EXPECT_EQ(cardsOfPair, (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(view.calls.filter(QStringLiteral("back")).size(), 3);
    EXPECT_TRUE(view.calls.filter(QStringLiteral("place")).isEmpty()) << "laid out again";
    EXPECT_EQ(view.shownSlots(), "");
}

} // namespace
