// Dealing and laying out the board: which cards go where, and where each card sits in the window.
#include "PictureCache.h"
#include "TImage.h"
#include "shell/Unit1.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"

#include <QFile>

#include <map>
#include <set>

namespace {

// The tests start a game on a set of generated pictures, deal through the level menu items, and
// compare two views of the result: the board's own records (Cards, Pairs, PictureCount) and the
// image control at the same column and row. Both are addressed column first and counted from 1.
class DealTest : public GameFixture {
protected:
    // Deals a new game at the level of that grid, as its menu item does.
    void dealGrid(int cols, int rows)
    {
        // The index in kLevels is cast straight to LevelName, so the table and the enum must keep
        // the same order. A grid that matches no level triggers nothing and leaves the previous
        // deal on the board.
        for (std::size_t level = 0; level < kLevelCount; ++level)
            if (kLevels[level].cols == cols && kLevels[level].rows == rows)
                form->LevelItem(static_cast<LevelName>(level))->trigger();
    }
};

struct Grid {
    int cols;
    int rows;
};

class DealAtEveryLevel : public DealTest, public testing::WithParamInterface<Grid> {};

TEST_P(DealAtEveryLevel, putsEachPairOnExactlyTwoCellsOfTheGrid)
{
    const auto [cols, rows] = GetParam();
    // Integer division drops the odd cell: 5 x 5 has 25 cells and gives 12 pairs, leaving one cell
    // over, while 4 x 3 gives 6 pairs and none over.
    const int pairs = cols * rows / 2;
    folder.addSet("abeceda", pairs); // exactly as many pictures as pairs
    start();
    dealGrid(cols, rows);

    std::map<int, int> cardsOfPair;
    int emptyCells = 0;
    // The scan covers the largest grid, not just the dealt one, so cells beyond the level are
    // checked too; they leave the loop early and never count as empty cells.
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        const TCard& card = form->board().Cards[col][row];
        const bool inGrid = col <= cols && row <= rows;
        if (!inGrid) {
            EXPECT_EQ(card.Id, kNone);
            EXPECT_FALSE(form->CardImage(col, row)->Visible());
            continue;
        }
        EXPECT_TRUE(form->CardImage(col, row)->Visible());
        if (card.Id == kNone)
            ++emptyCells;
        else
            ++cardsOfPair[card.Id];
    }
    EXPECT_EQ(emptyCells, cols * rows % 2); // the 5 x 5 grid keeps one cell free
    // With this many different ids, each between 1 and pairs, no pair number can be missing from
    // the board.
    ASSERT_EQ(static_cast<int>(cardsOfPair.size()), pairs);
    for (const auto& [pair, count] : cardsOfPair) {
        EXPECT_GE(pair, 1);
        EXPECT_LE(pair, pairs);
        EXPECT_EQ(count, 2) << "pair " << pair;
    }
    // The set swallows duplicates, so a picture given to two pairs would leave it smaller than the
    // number of pairs.
    std::set<int> pictures;
    for (int pair = 1; pair <= kMaxPairs; ++pair) {
        if (pair <= pairs)
            pictures.insert(form->board().Pairs[pair]);
        else
            EXPECT_EQ(form->board().Pairs[pair], kNone);
    }
    EXPECT_EQ(static_cast<int>(pictures.size()), pairs) << "every picture is used once";
    EXPECT_EQ(form->board().Attempts, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DealAtEveryLevel,
                         testing::Values(Grid{4, 3}, Grid{4, 4}, Grid{5, 4}, Grid{5, 5}, Grid{6, 5}),
                         [](const testing::TestParamInfo<Grid>& info) {
                             return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows);
                         });

TEST_F(DealTest, dealDecodesTheBackOnceAndNoFace)
{
    folder.addSet("abeceda", 15, 400);
    start();
    // Starting already deals a game, which may have put the back in the cache. Emptying the cache
    // and then reading the counter makes the difference below count only the decodes of the
    // following deals.
    SharedPictureCache().Clear();
    const int before = SharedPictureCache().Decodes();
    form->LevelItem(VeryHard)->trigger();
    EXPECT_EQ(SharedPictureCache().Decodes() - before, 1) << "thirty backs, one decode";
    form->CommandItem(MenuCommand::NewGame)->trigger();
    // The difference is still taken from the first reading, so 1 means that the second deal added
    // no decode.
    EXPECT_EQ(SharedPictureCache().Decodes() - before, 1) << "the next deal finds the back decoded";
}

TEST_F(DealTest, cardsShowTheBackAndTheirFaceIsAPictureOfTheSet)
{
    folder.addSet("abeceda", 8);
    start();
    // The card's FileName names its face even while the back is showing, so the face can be
    // checked without turning the card.
    const TCard& card = form->board().Cards[1][1];
    EXPECT_FALSE(faceUp(1, 1));
    EXPECT_TRUE(card.FileName.startsWith(folder.path() + "abeceda/face"));
    EXPECT_EQ(form->CardImage(1, 1)->Cursor(), TCursor::crHandPoint);
}

// Pair number n shows the n-th face of the set in its sorted listing: hidden faces count, read-only
// ones and the back (in any case) do not.
TEST_F(DealTest, eachPairShowsTheFaceItsNumberPicksFromTheListing)
{
    // Thirteen faces plus the two added ones that count make 15 pictures, just enough for the 15
    // pairs of the 6 x 5 level.
    const QString set = folder.addSet("abeceda", 13);
    WriteJpeg(set + "B.JPG", 16, 16);
    WriteJpeg(set + ".skryta.jpg", 16, 16);
    WriteJpeg(set + "_O.JPG", 16, 16);
    WriteJpeg(set + "jen-cteni.jpg", 16, 16);
    ASSERT_TRUE(QFile::setPermissions(set + "jen-cteni.jpg", QFile::ReadOwner));
    QStringList listing = {".skryta.jpg", "B.JPG"};
    // Numbers are padded to two digits, as in face01.jpg, so that sorting by name keeps face02
    // ahead of face10.
    for (int n = 1; n <= 13; ++n)
        listing << QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
    start();
    form->LevelItem(VeryHard)->trigger();

    ASSERT_EQ(form->board().PictureCount, 15);
    int cards = 0;
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 6; ++col) {
            const TCard& card = form->board().Cards[col][row];
            // Stops the test on a cell without a pair, before its id is used as an index into
            // Pairs.
            ASSERT_NE(card.Id, kNone);
            // Picture numbers start at 1 and the list at 0: number 1 is .skryta.jpg and number 3
            // is face01.jpg.
            EXPECT_EQ(card.FileName, set + listing.at(form->board().Pairs[card.Id] - 1)) << col << "," << row;
            ++cards;
        }
    EXPECT_EQ(cards, 30);
}

TEST_F(DealTest, spareCellOfTheFiveByFiveGridShowsNothingAndIgnoresClicks)
{
    folder.addSet("abeceda", 12);
    start();
    dealGrid(4, 4); // leaves pictures in every cell of a 4 x 4 grid
    dealGrid(5, 5);
    int col = 0;
    int row = 0;
    for (const auto [c, r] : GridScan(5, 5))
        if (form->board().Cards[c][r].Id == kNone) {
            col = c;
            row = r;
        }
    // Cells are counted from 1, so a column still at 0 means that the scan found no spare cell.
    ASSERT_NE(col, 0);
    TImage& spare = *form->CardImage(col, row);
    EXPECT_TRUE(spare.Picture.Image().isNull());
    click(col, row);
    EXPECT_EQ(form->board().TurnState, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DealTest, smallerLevelHidesTheCellsOutsideItsGrid)
{
    folder.addSet("abeceda", 15);
    start();
    dealGrid(6, 5);
    dealGrid(4, 3);
    // Laying the window out again must not bring back the cells that the smaller level has hidden.
    form->FormResize();
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows))
        EXPECT_EQ(form->CardImage(col, row)->Visible(), col <= 4 && row <= 3) << col << "," << row;
}

struct LayoutCase {
    QSize client;
    int col;
    int row;
    QRect expected; // left, top, width, height
};

class LayoutTest : public DealTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, placesCardsOnTheGridWithTwentyPixelMargins)
{
    const LayoutCase& c = GetParam();
    folder.addSet("abeceda", 6);
    start(c.client);
    // The expected rectangles hold only if the window really took the requested size, so a
    // different size ends the test here.
    ASSERT_EQ(form->ClientWidth(), c.client.width());
    ASSERT_EQ(form->ClientHeight(), c.client.height());
    const TImage& image = *form->CardImage(c.col, c.row);
    // A card starts at 20 plus the preceding cells and is 20 smaller than its cell. At 800 x 600 a
    // cell is 195 x 193, so column 2, row 3 starts at 215, 406 and measures 175 x 173. Tiny
    // windows are not clamped: at 50 x 40 the cell is 7 x 6 and the size becomes -13 x -14.
    EXPECT_EQ(QRect(image.Left(), image.Top(), image.Width(), image.Height()), c.expected);
    EXPECT_TRUE(image.Proportional());
    EXPECT_TRUE(image.Stretch());
}

// cell width (client width - 20) div 4, cell height (client height - 20) div 3
INSTANTIATE_TEST_SUITE_P(FourByThree, LayoutTest,
                         testing::Values(LayoutCase{{800, 600}, 1, 1, {20, 20, 175, 173}},
                                         LayoutCase{{800, 600}, 2, 3, {215, 406, 175, 173}},
                                         LayoutCase{{801, 602}, 4, 2, {605, 214, 175, 174}},
                                         LayoutCase{{100, 80}, 4, 3, {80, 60, 0, 0}},
                                         LayoutCase{{50, 40}, 2, 2, {27, 26, -13, -14}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST_F(DealTest, resizeReLaysTheGridAtOnce)
{
    folder.addSet("abeceda", 6);
    start(QSize(800, 600));
    // No layout call follows, so the size changes themselves must move the cards. Cells become 250
    // x 200, which puts column 4, row 3 at 770, 420.
    form->SetClientWidth(1020);
    form->SetClientHeight(620);
    const TImage& image = *form->CardImage(4, 3);
    EXPECT_EQ(QRect(image.Left(), image.Top(), image.Width(), image.Height()), QRect(770, 420, 230, 180));
}

} // namespace
