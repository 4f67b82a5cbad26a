// The drawing rule of picture controls: how large a picture is drawn in a control of a given size.
#include "PictureFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QSize picture;
    QSize control;
    bool stretch;
    bool proportional;
    QSize expected;
};

class PictureFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(PictureFitTest, drawsPictureAtTheRuledSize)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FitPicture(c.picture, c.control, c.stretch, c.proportional), c.expected);
}

// 400 x 300 in 200 x 100: the full width would need a height of 150, so the height is taken
// instead and the width, 133.3, is cut to 133. 3 x 2 in 100 x 100 gives 66.7, cut to 66 and not
// rounded to 67. Without stretch, 40 x 30 stays as it is while 400 x 300 comes down to 200 x 150.
INSTANTIATE_TEST_SUITE_P(
    Cards, PictureFitTest,
    testing::Values(
        FitCase{"landscapeTakesTheWidth", {400, 300}, {200, 200}, true, true, {200, 150}},
        FitCase{"portraitTakesTheHeight", {300, 400}, {200, 200}, true, true, {150, 200}},
        FitCase{"squareTakesTheHeightFirst", {240, 240}, {300, 200}, true, true, {200, 200}},
        FitCase{"squareFallsBackToTheWidth", {240, 240}, {150, 200}, true, true, {150, 150}},
        FitCase{"landscapeTooTallFallsBackToTheHeight", {400, 300}, {200, 100}, true, true, {133, 100}},
        FitCase{"portraitTooWideFallsBackToTheWidth", {300, 400}, {100, 200}, true, true, {100, 133}},
        FitCase{"smallPictureIsScaledUp", {10, 5}, {100, 100}, true, true, {100, 50}},
        FitCase{"sidesAreTruncated", {3, 2}, {100, 100}, true, true, {100, 66}},
        FitCase{"stretchAloneFillsTheControl", {400, 300}, {200, 200}, true, false, {200, 200}},
        FitCase{"naturalSizeWithoutStretch", {40, 30}, {200, 200}, false, true, {40, 30}},
        FitCase{"proportionalAloneOnlyShrinks", {400, 300}, {200, 200}, false, true, {200, 150}},
        FitCase{"emptyPictureDrawsNothing", {0, 0}, {200, 200}, true, true, {0, 0}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(PictureFit, controlOfNoSizeDrawsNothing)
{
    EXPECT_TRUE(FitPicture({400, 300}, {0, 0}, true, true).isEmpty());
    // Sides below zero must give an empty size too, not a picture scaled by a negative factor.
    EXPECT_TRUE(FitPicture({400, 300}, {-13, -7}, true, true).isEmpty());
}

TEST(DrawnSize, followsTheBoxOrTheNaturalSizeWhenTheBoxTakesIt)
{
    const PictureBox card{{200, 200}, true, true};
    EXPECT_EQ(DrawnSize({400, 300}, card), QSize(200, 150));
    // With the fourth field set, the box takes the picture's natural size: neither the 10 x 10
    // given here nor the stretch flag set below changes the result.
    PictureBox preview{{10, 10}, false, true, true};
    EXPECT_EQ(DrawnSize({400, 300}, preview), QSize(400, 300)) << "sized to the picture, not shrunk into the box";
    preview.stretch = true;
    EXPECT_EQ(DrawnSize({400, 300}, preview), QSize(400, 300));
    EXPECT_TRUE(DrawnSize({-1, -1}, card).isEmpty()) << "no picture";
}

// A picture that takes its natural size with a largest size, as the preview on a screen: scaled down to
// fit when larger, keeping its shape, never below a pixel a side; left alone when it fits.
TEST(DrawnSize, naturalSizeUpToTheLargestSize)
{
    // 4000 x 3000 at a width of 1260 would be 945 high, over 780, so the height decides: 780 x 4 /
    // 3 = 1040. 1 x 30000 brought down to 780 high would be 0.026 wide and is held at 1. The
    // default QSize in the last row, -1 x -1, means no largest size.
    const struct {
        QSize natural;
        QSize largest;
        QSize drawn;
    } cases[] = {
        {{400, 300}, {1260, 780}, {400, 300}},    {{1260, 780}, {1260, 780}, {1260, 780}},
        {{4000, 3000}, {1260, 780}, {1040, 780}}, {{3000, 4000}, {1260, 780}, {585, 780}},
        {{4000, 1000}, {1260, 780}, {1260, 315}}, {{1, 30000}, {1260, 780}, {1, 780}},
        {{30000, 1}, {1260, 780}, {1260, 1}},     {{4000, 3000}, {}, {4000, 3000}},
    };
    for (const auto& c : cases) {
        PictureBox preview{{10, 10}, false, true, true};
        preview.maxSize = c.largest;
        EXPECT_EQ(DrawnSize(c.natural, preview), c.drawn)
            << c.natural.width() << "x" << c.natural.height() << " in " << c.largest.width() << "x" << c.largest.height();
    }
}

TEST(DevicePixels, coverTheLogicalSizeOnEveryScreen)
{
    // 105 x 79 at 1.5 is 157.5 x 118.5 and becomes 158 x 119, so no edge of the logical size is
    // left without pixels. 100 x 1.1 comes out slightly above 110 in floating point; always taking
    // the next whole number would give 111.
    const struct {
        QSize logical;
        qreal ratio;
        QSize device;
    } cases[] = {
        {{105, 79}, 1, {105, 79}},   {{105, 79}, 2, {210, 158}},  {{105, 79}, 1.5, {158, 119}},
        {{100, 80}, 1.25, {125, 100}}, {{100, 100}, 1.1, {110, 110}}, // a product a hair above 110
        {{0, 0}, 2, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DevicePixels(c.logical, c.ratio), c.device) << c.logical.width() << "x" << c.logical.height()
                                                            << " at " << c.ratio;
}

} // namespace
