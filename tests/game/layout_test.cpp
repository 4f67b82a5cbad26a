// Laying out: where each card of the grid lies in the window's client area, whatever its size.
#include "RulesFixture.h"

namespace {

struct PlaceRow {
    const char* name;
    QSize client;
    LevelName level;
    Slot slot;
    CardPlace place;
};

void PrintTo(const PlaceRow& row, std::ostream* out)
{
    *out << row.name;
}

class CardPlaces : public RulesFixture, public testing::WithParamInterface<PlaceRow> {};

// A 20-pixel margin at the left and top and between cards; cells divide what is left, truncating toward
// zero, so a tiny window gives cards of zero or negative size.
TEST_P(CardPlaces, placesEachCardOfTheGridAndNothingElse)
{
    const PlaceRow& row = GetParam();
    start(15, row.level);
    view.clientSize = row.client;
    session.LayoutBoard();

    EXPECT_EQ(view.at(row.slot).place, row.place);
    const int cols = kLevels[row.level].cols;
    const int rows = kLevels[row.level].rows;
    for (const Slot slot : GridScan(kMaxCols, kMaxRows))
        EXPECT_EQ(view.at(slot).placed, slot.col <= cols && slot.row <= rows) << slot.col << "," << slot.row;
    EXPECT_EQ(view.shownSlots(), QStringLiteral("%1x%2").arg(cols).arg(rows));
}

INSTANTIATE_TEST_SUITE_P(
    Places, CardPlaces,
    testing::Values(PlaceRow{"firstCard", {800, 600}, VeryEasy, {1, 1}, {20, 20, 175, 173}},
                    PlaceRow{"lastCard", {800, 600}, VeryEasy, {4, 3}, {605, 406, 175, 173}},
                    PlaceRow{"leftoverAtTheRightAndBottom", {803, 603}, VeryEasy, {4, 3}, {605, 408, 175, 174}},
                    PlaceRow{"lastCardOfTheLargestGrid", {640, 480}, VeryHard, {6, 5}, {535, 388, 83, 72}},
                    PlaceRow{"inside5x5", {1024, 768}, Hard, {3, 4}, {420, 467, 180, 129}},
                    PlaceRow{"zeroSize", {100, 80}, VeryEasy, {2, 2}, {40, 40, 0, 0}},
                    PlaceRow{"negativeSize", {30, 30}, VeryEasy, {2, 3}, {22, 26, -18, -17}},
                    PlaceRow{"clientSmallerThanTheMargin", {10, 10}, VeryEasy, {2, 2}, {18, 17, -22, -23}},
                    PlaceRow{"noClientAtAll", {0, 0}, Medium, {5, 4}, {4, 5, -24, -25}}),
    [](const testing::TestParamInfo<PlaceRow>& info) { return std::string(info.param.name); });

} // namespace
