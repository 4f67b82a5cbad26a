// The picture control: decoded once and shared, at the scale its size needs, and drawn as it grows.
#include "FileError.h"
#include "PictureCache.h"
#include "TImage.h"

#include "support/JpegWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a folder of its own and one control that stretches its picture in proportion;
// tests of other modes switch that off themselves.
class PictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Without a parent widget the unique_ptr is the only owner.
        image = std::make_unique<TImage>(nullptr);
        image->SetStretch(true);
        image->SetProportional(true);
    }

    QString path(const char* name) const { return dir.filePath(name); }
    // The counter belongs to the shared cache and runs on across tests, so compare it with a value
    // taken before.
    int decodes() const { return SharedPictureCache().Decodes(); }

    QTemporaryDir dir;
    std::unique_ptr<TImage> image;
};

TEST_F(PictureTest, cardIsDecodedAtItsScaleAndAgainWhenItGrows)
{
    WriteJpeg(path("photo.jpg"), 1600, 1200);
    image->SetWidth(190);
    image->SetHeight(150);
    image->Picture.LoadFromFile(path("photo.jpg"));
    // In proportion the picture fits 190 x 150 at about 190 x 142. An eighth of 1600 x 1200, 200 x
    // 150, is the smallest eighth that covers this.
    EXPECT_EQ(image->Picture.Image().size(), QSize(200, 150));
    EXPECT_EQ(image->Picture.Width(), 1600);
    EXPECT_EQ(image->Picture.Height(), 1200);

    image->SetWidth(400);
    image->SetHeight(300);
    // Grabbing paints the control at its new size, so the larger decode, two eighths, must be in
    // place afterwards.
    const QImage shown = image->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(400, 300));
    EXPECT_EQ(image->Picture.Image().size(), QSize(400, 300));
    // One pixel in from the far corner; a picture still painted at 200 x 150 would not reach it.
    EXPECT_EQ(shown.pixelColor(398, 298).rgb(), image->Picture.Image().pixelColor(0, 0).rgb())
        << "the picture fills the grown control";
}

TEST_F(PictureTest, naturalSizeControlDecodesInFull)
{
    WriteJpeg(path("photo.jpg"), 640, 480);
    image->SetStretch(false);
    image->SetAutoSize(true);
    image->Picture.LoadFromFile(path("photo.jpg"));
    EXPECT_EQ(image->Picture.Image().size(), QSize(640, 480));
    EXPECT_EQ(QSize(image->Width(), image->Height()), QSize(640, 480));
}

TEST_F(PictureTest, onePictureShownManyTimesIsDecodedOnce)
{
    WriteJpeg(path("_o.jpg"), 800, 600);
    const int before = decodes();
    // Each card is destroyed before the next is made, so the decoded picture must outlive the card
    // that loaded it.
    for (int i = 0; i < 30; ++i) {
        TImage card(nullptr);
        card.SetStretch(true);
        card.Picture.LoadFromFile(path("_o.jpg"));
    }
    EXPECT_EQ(decodes() - before, 1);
}

TEST_F(PictureTest, changedFileIsReadAgain)
{
    WriteJpeg(path("face.jpg"), 64, 64, Qt::red);
    image->Picture.LoadFromFile(path("face.jpg"));
    // JPEG is lossy, so colours are checked against bounds rather than exact values.
    EXPECT_GT(image->Picture.Image().pixelColor(8, 8).red(), 200);

    // The path stays the same, so a cache going by path alone would still show red.
    WriteJpeg(path("face.jpg"), 64, 64, Qt::blue);
    image->Picture.LoadFromFile(path("face.jpg"));
    EXPECT_GT(image->Picture.Image().pixelColor(8, 8).blue(), 200);
    EXPECT_LT(image->Picture.Image().pixelColor(8, 8).red(), 50);
}

TEST_F(PictureTest, failedLoadKeepsThePictureShown)
{
    WriteJpeg(path("face.jpg"), 64, 48, Qt::red);
    image->Picture.LoadFromFile(path("face.jpg"));
    QFile broken(path("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes out the buffered bytes before the load reads them.
    broken.close();
    EXPECT_THROW(image->Picture.LoadFromFile(path("broken.jpg")), FileError);
    // Both the reported size and the pixels must still be those of the first file.
    EXPECT_EQ(image->Picture.Width(), 64);
    EXPECT_GT(image->Picture.Image().pixelColor(8, 8).red(), 200);
}

} // namespace
