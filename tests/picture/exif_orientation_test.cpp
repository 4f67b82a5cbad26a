// Photos turned upright by the orientation their camera wrote, and Exif blocks no file can misuse.
#include "ExifOrientation.h"
#include "ScaledPicture.h"

#include "support/JpegWriter.h"
#include "support/Quarters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ExifOrientation, everyOrientationIsTurnedUpright)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PictureCache cache;
    ScaledPicture picture(cache);
    PictureBox naturalSize;
    // Shown at natural size, so the image's sides can be compared with the stored 64 by 32.
    naturalSize.autoSize = true;
    // Stored as red, green / blue, yellow; what each tag says the camera saw.
    const std::string upright[] = {"rgyb", "grby", "ybrg", "bygr", "rbyg", "brgy", "ygrb", "gybr"};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString file = dir.filePath(QStringLiteral("photo%1.jpg").arg(orientation));
        WriteJpegImage(file, ColouredQuarters(64, 32), ExifWithOrientation(orientation));
        picture.Load(file, naturalSize);
        const QSize expected = SwapsSides(orientation) ? QSize(32, 64) : QSize(64, 32);
        EXPECT_EQ(picture.Natural(), expected) << orientation;
        EXPECT_EQ(CornerColours(picture.Image()), upright[orientation - 1]) << orientation;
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
    // The length is given because the block contains zero bytes, which would otherwise end the
    // literal early. It covers the other byte order.
    QByteArray bigEndian("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x08\0\0\0\0\0\0", 30);
    EXPECT_EQ(read(bigEndian), 8);
    const int orientationEnd = 26;
    // Each cut loses at least the last byte of the orientation value, even at 25, and must give 1,
    // the orientation that changes nothing.
    for (int cut = 0; cut < orientationEnd; ++cut)
        EXPECT_EQ(read(good.left(cut)), 1) << "cut at " << cut;
    QByteArray outOfRange = good;
    // Byte 24 is the low byte of the value; 9 lies just past the valid 1 to 8.
    outOfRange[24] = 9;
    EXPECT_EQ(read(outOfRange), 1);
    QByteArray wrongType = good;
    wrongType[18] = 4;
    EXPECT_EQ(read(wrongType), 1);
    QByteArray farDirectory = good;
    // Moves the directory's offset to 127, beyond its real place.
    farDirectory[10] = '\x7f';
    EXPECT_EQ(read(farDirectory), 1);
    EXPECT_EQ(read(QByteArray("JFIF\0\0II*\0\x08\0\0\0", 14)), 1);
}

} // namespace
