// Which scale a control's picture is decoded at, when it is decoded again, and what is painted for a
// box: no widgets, no application object, only the picture pipeline.
#include "ScaledPicture.h"

#include "FileError.h"
#include "support/JpegWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Filled whole, whatever the picture's natural size.
PictureBox filling(QSize size)
{
    return {size, true};
}

class ScaledPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Both sides divide by eight, so decodes in these tests have whole sizes: 200 x 150 at
        // 1/8, 400 x 300 at 2/8 and so on up to 1600 x 1200.
        WriteJpeg(photo, 1600, 1200);
    }

    QTemporaryDir dir;
    // Built from dir, so dir has to be declared before it. gtest makes a new fixture for every
    // test, which gives each one its own cache and a Decodes() count of its own.
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    PictureCache cache;
};

struct Growth {
    const char* name;
    QSize loadedFor;
    QSize drawnAt;
    QSize decoded; // what the picture holds afterwards
    int decodes;   // in all, the first load's included
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time beside the fixture's.
class ScaleFollowsTheDrawnSize : public ScaledPictureTest, public testing::WithParamInterface<Growth> {};

TEST_P(ScaleFollowsTheDrawnSize, decodesOnlyWhatTheDrawnSizeNeeds)
{
    const Growth& c = GetParam();
    ScaledPicture picture(cache);
    picture.Load(photo, filling(c.loadedFor));
    // Called for its effect: drawing at a size the held decode does not cover makes the picture
    // decode again.
    picture.Drawing(filling(c.drawnAt));
    EXPECT_EQ(picture.Image().size(), c.decoded);
    EXPECT_EQ(cache.Decodes(), c.decodes);
    EXPECT_EQ(picture.Natural(), QSize(1600, 1200));
}

// 190 x 150 is covered by 1/8, 200 x 150; 201 x 151 is not, so it takes 2/8, 400 x 300. Growing
// costs a second decode, while shrinking keeps the larger one and costs none.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaleFollowsTheDrawnSize,
    testing::Values(Growth{"smallCard", {190, 150}, {190, 150}, {200, 150}, 1},
                    Growth{"cardGrows", {190, 150}, {400, 300}, {400, 300}, 2},
                    Growth{"cardShrinksKeepsTheLargerDecode", {400, 300}, {100, 75}, {400, 300}, 1},
                    Growth{"slightlyLargerThanAnEighth", {201, 151}, {201, 151}, {400, 300}, 1},
                    Growth{"naturalSize", {1600, 1200}, {1600, 1200}, {1600, 1200}, 1}),
    [](const testing::TestParamInfo<Growth>& info) { return std::string(info.param.name); });

// What is painted for a box: the image, where it goes in logical pixels, and whether the painter filters.
struct Painting {
    const char* name;
    PictureBox box;
    QSize image;
    QRectF target;
    bool smooth;
};

class PaintedForTheBox : public ScaledPictureTest, public testing::WithParamInterface<Painting> {};

TEST_P(PaintedForTheBox, isMadeForTheScreensDevicePixels)
{
    const Painting& c = GetParam();
    ScaledPicture picture(cache);
    picture.Load(photo, c.box);
    const PictureDrawing drawing = picture.Drawing(c.box);
    EXPECT_EQ(drawing.image.size(), c.image);
    EXPECT_EQ(drawing.target, c.target);
    EXPECT_EQ(drawing.smooth, c.smooth);
}

// A 1600 x 1200 photo on a card of 190 x 150 is drawn 190 x 142, from the top-left corner.
constexpr QSize kCard(190, 150);
// 190 x 3 / 4 is 142.5, cut to 142.
const QRectF kOnTheCard(0, 0, 190, 142);
const QRectF kAtNaturalSize(0, 0, 1600, 1200);

// After the size, a box gives stretch, proportional, natural size, device pixel ratio and whether
// its size is still changing. The target stays in logical pixels while the image grows with the
// ratio: 190 x 142 at 1.5 is 285 x 213. Filtering is expected just for the natural size at ratio
// 2, where 1600 x 1200 pixels are spread over 3200 x 2400.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PaintedForTheBox,
    testing::Values(
        Painting{"cardMadeAtItsSize", {kCard, true, true}, {190, 142}, kOnTheCard, false},
        Painting{"cardOnADoubleScreen", {kCard, true, true, false, 2}, {380, 284}, kOnTheCard, false},
        Painting{"cardAtOneAndAHalf", {kCard, true, true, false, 1.5}, {285, 213}, kOnTheCard, false},
        Painting{"cardStillChangingSizeIsTheDecodeScaledByThePainter",
                 {kCard, true, true, false, 1, true}, {200, 150}, kOnTheCard, false},
        Painting{"naturalSizeIsTheDecodeItself", {{10, 10}, false, true, true}, {1600, 1200}, kAtNaturalSize, false},
        Painting{"naturalSizeOnADoubleScreenIsNotKeptEnlarged",
                 {{10, 10}, false, true, true, 2}, {1600, 1200}, kAtNaturalSize, true},
        Painting{"boxOfNoSizeDrawsNothing", {{0, 0}, true, true}, {0, 0}, {}, false}),
    [](const testing::TestParamInfo<Painting>& info) { return std::string(info.param.name); });

// A photo larger than the screen, shown at the size that fits: libjpeg decodes the smallest eighth that
// covers that size in device pixels, and what is painted is exactly those pixels, painted 1:1.
struct ShownSize {
    const char* name;
    QSize stored;
    int orientation;
    QSize largest; // in logical pixels
    qreal ratio;
    QSize decoded;
    QSize shown; // in logical pixels
};

class DecodedForTheSizeShown : public ScaledPictureTest, public testing::WithParamInterface<ShownSize> {};

TEST_P(DecodedForTheSizeShown, isDecodedAtAnEighthAndDrawnAtThatSize)
{
    const ShownSize& c = GetParam();
    const QString large = dir.filePath(QStringLiteral("large.jpg"));
    WriteJpegImage(large, QImage(c.stored, QImage::Format_RGB32), ExifWithOrientation(c.orientation));
    PictureBox box{{10, 10}, false, true, true, c.ratio};
    box.maxSize = c.largest;
    ScaledPicture picture(cache);
    picture.Load(large, box);
    const PictureDrawing drawing = picture.Drawing(box);
    EXPECT_EQ(picture.Image().size(), c.decoded);
    // The image holds device pixels and carries the ratio, so a painter lays it pixel for pixel on
    // the logical target.
    EXPECT_EQ(drawing.image.size(), DevicePixels(c.shown, c.ratio));
    EXPECT_EQ(drawing.image.devicePixelRatio(), c.ratio);
    EXPECT_EQ(drawing.target, QRectF(QPointF(0, 0), c.shown));
    EXPECT_EQ(cache.Decodes(), 1);
}

// 1040 x 780 is not covered by 2/8, 1000 x 750, so 3/8 is decoded: 1500 x 1125. At ratio 2 the 506
// x 380 shown is 1012 x 760 device pixels, again just past 2/8. Orientation 6 makes the photo 3000
// x 4000, and the sizes in that row are those after the turn: 750 x 1000 is 2/8.
INSTANTIATE_TEST_SUITE_P(
    Screens, DecodedForTheSizeShown,
    testing::Values(ShownSize{"photoOn1280x800", {4000, 3000}, 1, {1260, 780}, 1, {1500, 1125}, {1040, 780}},
                    ShownSize{"photoOn1280x800At200Percent", {4000, 3000}, 1, {620, 380}, 2, {1500, 1125}, {506, 380}},
                    ShownSize{"uprightPortraitOn1280x800", {4000, 3000}, 6, {1260, 780}, 1, {750, 1000}, {585, 780}},
                    ShownSize{"photoOn2560x1440", {4000, 3000}, 1, {2540, 1420}, 1, {2000, 1500}, {1893, 1420}}),
    [](const testing::TestParamInfo<ShownSize>& info) { return std::string(info.param.name); });

TEST_F(ScaledPictureTest, nothingLoadedDrawsNothing)
{
    ScaledPicture picture(cache);
    EXPECT_TRUE(picture.Drawing(filling(kCard)).image.isNull());
    picture.Load(photo, filling(kCard));
    picture.Clear();
    EXPECT_TRUE(picture.Drawing(filling(kCard)).image.isNull());
}

TEST_F(ScaledPictureTest, aLargerDecodeAtHandServesANewLoad)
{
    ScaledPicture large(cache);
    large.Load(photo, filling({400, 300}));
    ScaledPicture small(cache);
    // 1/8 would do for this one, but the cache already has 2/8 of the same file and hands that
    // over.
    small.Load(photo, filling({100, 75}));
    EXPECT_EQ(small.Image().size(), QSize(400, 300));
    EXPECT_EQ(cache.Decodes(), 1);
}

TEST_F(ScaledPictureTest, aFileGoneAfterLoadingKeepsThePictureDrawn)
{
    ScaledPicture picture(cache);
    picture.Load(photo, filling({100, 75}));
    ASSERT_TRUE(QFile::remove(photo));
    // 800 x 600 would need 4/8, which can no longer be read; the drawing is enlarged from the 200
    // x 150 already held, and no exception leaves Drawing.
    EXPECT_EQ(picture.Drawing(filling({800, 600})).image.size(), QSize(800, 600)) << "drawn larger from what it has";
    EXPECT_EQ(picture.Image().size(), QSize(200, 150));
}

TEST_F(ScaledPictureTest, aFailedLoadKeepsThePictureItHad)
{
    ScaledPicture picture(cache);
    picture.Load(photo, filling({100, 75}));
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // A load that throws must leave the picture's state as it was, the file name and the natural
    // size included.
    EXPECT_THROW(picture.Load(broken, filling({100, 75})), FileError);
    EXPECT_EQ(picture.FileName(), photo);
    EXPECT_EQ(picture.Natural(), QSize(1600, 1200));
}

} // namespace
