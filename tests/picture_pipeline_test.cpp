// Pictures at any size: decoded once and shared, at the scale a card needs, and turned upright.
#include "ExifOrientation.h"
#include "PictureCache.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "windows/Unit4.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ScaleCovering, picksTheSmallestEighthThatCoversTheDrawnSize)
{
    // 1/8 of 1600 x 1200 is 200 x 150, short of 210 x 157, so 2 is needed. 1/8 of 4001 x 3001 is
    // 500.1 x 375.1, and only rounded up to 501 x 376 does it cover the size asked for.
    const struct {
        QSize natural;
        QSize drawn;
        int scale;
    } cases[] = {
        {{4000, 3000}, {500, 375}, 1}, {{4000, 3000}, {501, 375}, 2},   {{4000, 3000}, {210, 157}, 1},
        {{1600, 1200}, {210, 157}, 2}, {{1600, 1200}, {1600, 1200}, 8}, {{240, 240}, {500, 500}, 8},
        {{4001, 3001}, {501, 376}, 1}, // libjpeg rounds the scaled sides up
        {{4000, 3000}, {0, 0}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleCovering(c.natural, c.drawn), c.scale) << c.natural.width() << "x" << c.natural.height()
                                                             << " drawn " << c.drawn.width() << "x" << c.drawn.height();
}

class PictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        image = std::make_unique<TImage>(nullptr);
        image->SetStretch(true);
        image->SetProportional(true);
    }

    QString path(const char* name) const { return dir.filePath(name); }
    // The cache is shared by the whole process, so the count includes the work of other tests:
    // compare it with a count taken earlier.
    int decodes() const { return SharedPictureCache().Decodes(); }

    QTemporaryDir dir;
    std::unique_ptr<TImage> image;
};

TEST_F(PictureTest, cardIsDecodedAtItsScaleAndAgainWhenItGrows)
{
    WriteJpeg(path("photo.jpg"), 1600, 1200);
    // The size is set before the load because it decides the scale: 190 x 150 is covered by 1/8 of
    // the photo, 200 x 150.
    image->SetWidth(190);
    image->SetHeight(150);
    image->Picture.LoadFromFile(path("photo.jpg"));
    EXPECT_EQ(image->Picture.Image().size(), QSize(200, 150));
    EXPECT_EQ(image->Picture.Width(), 1600);
    EXPECT_EQ(image->Picture.Height(), 1200);

    image->SetWidth(400);
    image->SetHeight(300);
    // The 200 x 150 held no longer covers the control, so asking for the drawing needs 2/8,
    // exactly 400 x 300, and the picture holds that decode from then on.
    EXPECT_EQ(image->Picture.DrawnAt(image->PictureSize()).size(), QSize(400, 300));
    EXPECT_EQ(image->Picture.Image().size(), QSize(400, 300));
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
    for (int i = 0; i < 30; ++i) {
        // Each card is destroyed before the next one loads, so the decode has to outlive the
        // controls that use it.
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
    EXPECT_GT(image->Picture.Image().pixelColor(8, 8).red(), 200);

    // The path and the size in pixels are the same as before, so the cache cannot go by those
    // alone to tell whether its decode is still good.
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
    broken.close();
    EXPECT_THROW(image->Picture.LoadFromFile(path("broken.jpg")), std::runtime_error);
    EXPECT_EQ(image->Picture.Width(), 64);
    EXPECT_GT(image->Picture.Image().pixelColor(8, 8).red(), 200);
}

// A picture with four coloured quarters shows where each corner went.
QImage quarters(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow}; // top-left, top-right, bottom-left, bottom-right
    // The index adds 2 for the lower half and 1 for the right half, so the bottom-right quarter is
    // 3, yellow.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)]);
    return picture;
}

// The corner colours of a picture, read clockwise from the top-left, as letters.
std::string corners(const QImage& picture)
{
    const auto letter = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        // Yellow is tested before red, as it would pass the red test too. The bound of 180 leaves
        // room for colours shifted by JPEG; a pixel with neither red nor green above it counts as
        // blue.
        if (c.red() > 180 && c.green() > 180)
            return 'y';
        if (c.red() > 180)
            return 'r';
        return c.green() > 180 ? 'g' : 'b';
    };
    // width - 4 is three pixels in from the last column, width - 1, to match the 3 used at the
    // left and top.
    const int right = picture.width() - 4;
    const int bottom = picture.height() - 4;
    return {letter(3, 3), letter(right, 3), letter(right, bottom), letter(3, bottom)};
}

TEST_F(PictureTest, everyExifOrientationIsTurnedUpright)
{
    // Stored as red, green / blue, yellow; what each tag says the camera saw.
    const std::string upright[] = {"rgyb", "grby", "ybrg", "bygr", "rbyg", "brgy", "ygrb", "gybr"};
    image->SetStretch(false);
    image->SetAutoSize(true);
    // Orientation 6 is a quarter turn clockwise: the stored bottom-left, blue, comes to the
    // top-left and red to the top-right, which reads brgy. Each round rewrites the file under one
    // name, so this also relies on changed files being read again.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString file = path("photo.jpg");
        WriteJpegImage(file, quarters(64, 32), ExifWithOrientation(orientation));
        image->Picture.LoadFromFile(file);
        const QSize expected = SwapsSides(orientation) ? QSize(32, 64) : QSize(64, 32);
        EXPECT_EQ(QSize(image->Picture.Width(), image->Picture.Height()), expected) << orientation;
        EXPECT_EQ(corners(image->Picture.Image()), upright[orientation - 1]) << orientation;
    }
}

TEST(ExifOrientation, anythingUnreadableMeansAsStored)
{
    const QByteArray good = ExifWithOrientation(6);
    const auto read = [](const QByteArray& block) {
        return ExifOrientation(reinterpret_cast<const unsigned char*>(block.constData()),
                               static_cast<std::size_t>(block.size()));
    };
    EXPECT_EQ(read(good), 6);
    QByteArray bigEndian("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x08\0\0\0\0\0\0", 30);
    EXPECT_EQ(read(bigEndian), 8);
    // The orientation value takes bytes 24 and 25, so a block shorter than 26 bytes lacks at least
    // part of it and must read as 1.
    const int orientationEnd = 26;
    for (int cut = 0; cut < orientationEnd; ++cut)
        EXPECT_EQ(read(good.left(cut)), 1) << "cut at " << cut;
    // Each change below spoils one field: byte 24 is in the value, which may be 1 to 8, byte 18 in
    // the entry's type, and byte 10 in the directory's offset, which then points far past the end
    // of the block.
    QByteArray outOfRange = good;
    outOfRange[24] = 9;
    EXPECT_EQ(read(outOfRange), 1);
    QByteArray wrongType = good;
    wrongType[18] = 4;
    EXPECT_EQ(read(wrongType), 1);
    QByteArray farDirectory = good;
    farDirectory[10] = '\x7f';
    EXPECT_EQ(read(farDirectory), 1);
    // The TIFF header is there, but not behind the Exif identifier.
    EXPECT_EQ(read(QByteArray("JFIF\0\0II*\0\x08\0\0\0", 14)), 1);
}

class PipelineGameTest : public GameFixture {};

TEST_F(PipelineGameTest, dealDecodesTheBackOnceAndNoFace)
{
    folder.addSet("abeceda", 15, 400);
    start();
    // Emptied after start(), so the back has to be decoded again and the count covers the deal
    // alone; a single decode leaves none for the faces.
    SharedPictureCache().Clear();
    const int before = SharedPictureCache().Decodes();
    form->Velmitk1->trigger();
    EXPECT_EQ(SharedPictureCache().Decodes() - before, 1) << "thirty backs, one decode";
    form->Nov1->trigger();
    EXPECT_EQ(SharedPictureCache().Decodes() - before, 1) << "the next deal finds the back decoded";
}

TEST_F(PipelineGameTest, portraitPhotoStoredSidewaysPreviewsUpright)
{
    folder.addSet("abeceda", 6);
    start();
    // All twelve cards' files are replaced, so it does not matter which picture was dealt to the
    // card previewed.
    for (const auto [col, row] : GridScan(4, 3))
        WriteJpegImage(form->Cards[col][row].FileName, quarters(400, 300), ExifWithOrientation(6));
    form->PreviewClick(*form->Cards[1][1].Image);
    // 400 x 300 turned upright is 300 x 400, and the window is 20 larger each way; unturned it
    // would be 420 x 320.
    EXPECT_EQ(form->Form4->ClientWidth(), 320);
    EXPECT_EQ(form->Form4->ClientHeight(), 420);
}

} // namespace
