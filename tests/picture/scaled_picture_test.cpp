// Which scale a control's picture is decoded at, and when it is decoded again: no widgets, no
// application object, only the picture pipeline.
#include "ScaledPicture.h"

#include "support/JpegWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ScaledPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        WriteJpeg(photo, 1600, 1200);
    }

    // Drawn at a fixed size, whatever the picture's natural size.
    static ScaledPicture::DrawSizeFor drawnAt(QSize size)
    {
        return [size](QSize) { return size; };
    }

    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    PictureCache cache;
};

struct Drawing {
    const char* name;
    QSize loadedFor;
    QSize drawnAt;
    QSize decoded; // what the picture holds afterwards
    int decodes;   // in all, the first load's included
};

class ScaleFollowsTheDrawnSize : public ScaledPictureTest, public testing::WithParamInterface<Drawing> {};

TEST_P(ScaleFollowsTheDrawnSize, decodesOnlyWhatTheDrawnSizeNeeds)
{
    const Drawing& c = GetParam();
    ScaledPicture picture(cache);
    picture.Load(photo, drawnAt(c.loadedFor));
    picture.DrawnAt(c.drawnAt);
    EXPECT_EQ(picture.Image().size(), c.decoded);
    EXPECT_EQ(cache.Decodes(), c.decodes);
    EXPECT_EQ(picture.Natural(), QSize(1600, 1200));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaleFollowsTheDrawnSize,
    testing::Values(Drawing{"smallCard", {190, 150}, {190, 150}, {200, 150}, 1},
                    Drawing{"cardGrows", {190, 150}, {400, 300}, {400, 300}, 2},
                    Drawing{"cardShrinksKeepsTheLargerDecode", {400, 300}, {100, 75}, {400, 300}, 1},
                    Drawing{"slightlyLargerThanAnEighth", {201, 151}, {201, 151}, {400, 300}, 1},
                    Drawing{"naturalSize", {1600, 1200}, {1600, 1200}, {1600, 1200}, 1}),
    [](const testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

TEST_F(ScaledPictureTest, aLargerDecodeAtHandServesANewLoad)
{
    ScaledPicture large(cache);
    large.Load(photo, drawnAt({400, 300}));
    ScaledPicture small(cache);
    small.Load(photo, drawnAt({100, 75}));
    EXPECT_EQ(small.Image().size(), QSize(400, 300));
    EXPECT_EQ(cache.Decodes(), 1);
}

TEST_F(ScaledPictureTest, aFileGoneAfterLoadingKeepsThePictureDrawn)
{
    ScaledPicture picture(cache);
    picture.Load(photo, drawnAt({100, 75}));
    ASSERT_TRUE(QFile::remove(photo));
    EXPECT_EQ(picture.DrawnAt({800, 600}).size(), QSize(800, 600)) << "drawn larger from what it has";
    EXPECT_EQ(picture.Image().size(), QSize(200, 150));
}

TEST_F(ScaledPictureTest, aFailedLoadKeepsThePictureItHad)
{
    ScaledPicture picture(cache);
    picture.Load(photo, drawnAt({100, 75}));
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_THROW(picture.Load(broken, drawnAt({100, 75})), std::runtime_error);
    EXPECT_EQ(picture.FileName(), photo);
    EXPECT_EQ(picture.Natural(), QSize(1600, 1200));
}

} // namespace
