// Decoding JPEG files: real files from other encoders, and files no player should be able to break.
#include "JpegDecoder.h"

#include "FileError.h"
#include "support/JpegWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

const QString kTestData = QStringLiteral(ZAPAMO_TESTDATA_DIR "/");

// The size picks the branch of the test: {} makes a QSize of -1 x -1, whose isEmpty() is true, so
// the row expects a refusal. The reason is dereferenced once a file has decoded, so it has to be
// "" and not null when there is nothing to look for.
struct RealFile {
    const char* path;
    QSize size;            // expected picture size; empty when the file must be refused
    const char* reason;    // part of libjpeg's reason for a refusal, or of a warning for damaged data
};

// gtest names allow only letters, digits and underscores.
std::string testName(std::string path)
{
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    // "go/video-001.cmyk.jpeg" becomes "go_video_001_cmyk_jpeg". gtest also wants unique names
    // within a suite, so two paths must not differ in punctuation alone.
    for (char& c : path)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return path;
}

class RealJpegFiles : public testing::TestWithParam<RealFile> {};

TEST_P(RealJpegFiles, decodeOrAreRefusedAsLibjpegDoes)
{
    const RealFile& file = GetParam();
    const QString path = kTestData + QLatin1String(file.path);
    if (file.size.isEmpty()) {
        try {
            DecodeJpegFile(path);
            // FAIL() records the failure and returns from the test without throwing, so the
            // handler below is not entered. An exception of another type passes the handler by and
            // is reported by gtest.
            FAIL() << "decoded a file that must be refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.action, FileError::Action::LoadPicture);
            EXPECT_EQ(error.kind, FileError::Kind::NotAPicture);
            EXPECT_EQ(error.path, path);
            EXPECT_TRUE(error.reason.contains(QLatin1String(file.reason))) << error.reason.toStdString();
        }
        return;
    }
    const DecodedJpeg decoded = DecodeJpegFile(path);
    EXPECT_EQ(decoded.image.size(), file.size);
    EXPECT_EQ(decoded.image.format(), QImage::Format_RGB888);
    // An empty reason leaves the warnings unchecked; it does not claim that there were none.
    if (*file.reason) {
        const QString warnings = decoded.warnings.join(u' ');
        EXPECT_TRUE(warnings.contains(QLatin1String(file.reason))) << warnings.toStdString();
    }
}

// Three rows have {} for a size and go through the refusal branch. The two that ask for "Premature
// end of JPEG file" must decode at their full 100 x 75 and still report the missing data.
INSTANTIATE_TEST_SUITE_P(
    OtherProjects, RealJpegFiles,
    testing::Values(
        RealFile{"libjpeg-turbo/testorig.jpg", {227, 149}, ""},
        RealFile{"libjpeg-turbo/testimgari.jpg", {227, 149}, ""},
        RealFile{"libjpeg-turbo/monkey12.jpg", {}, "Unsupported JPEG data precision 12"},
        RealFile{"jpegsuite/baseline/1x1x8_grayscale.jpg", {1, 1}, ""},
        RealFile{"jpegsuite/baseline/8x8x8_grayscale_zero_coefficients.jpg", {8, 8}, ""},
        RealFile{"jpegsuite/baseline/32x32x8_ycbcr.jpg", {32, 32}, ""},
        RealFile{"jpegsuite/baseline/32x32x8_ycbcr_2x2_2x1_1x2_interleaved.jpg", {32, 32}, ""},
        RealFile{"jpegsuite/baseline/32x32x8_rgb_interleaved.jpg", {32, 32}, ""},
        RealFile{"jpegsuite/baseline/32x32x8_dnl.jpg", {}, "Empty JPEG image"},
        RealFile{"jpegsuite/progressive_arithmetic/32x32x8_ycbcr_interleaved.jpg", {32, 32}, ""},
        RealFile{"jpegsuite/progressive_arithmetic/32x32x8_grayscale_ac_one_scan_each.jpg", {32, 32}, ""},
        RealFile{"jpegsuite/extended_huffman/32x32x12_ycbcr_interleaved.jpg", {}, "Unsupported JPEG data precision 12"},
        RealFile{"go/video-001.q50.422.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.q50.440.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.q50.444.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.q50.410.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.separate.dc.progression.progressive.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.progressive.truncated.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.cmyk.jpeg", {150, 103}, ""},
        RealFile{"go/video-001.rgb.jpeg", {150, 103}, ""},
        RealFile{"wuffs/peacock.s-very-weird.jpeg", {100, 75}, ""},
        RealFile{"wuffs/peacock.progressive.scan000.jpeg", {100, 75}, ""},
        RealFile{"wuffs/peacock.default.truncated.jpeg", {100, 75}, "Premature end of JPEG file"},
        RealFile{"wuffs/peacock.progressive.truncated.jpeg", {100, 75}, "Premature end of JPEG file"},
        RealFile{"wuffs/harvesters.jpeg", {1165, 859}, ""},
        RealFile{"wuffs/hippopotamus-bad-comment-length.jpeg", {36, 28}, ""},
        RealFile{"wuffs/hippopotamus-sof-dht-swap.jpeg", {36, 28}, ""},
        RealFile{"libjxl/flower.png.im_q85_luma_subsample.jpg", {2268, 1512}, ""},
        RealFile{"libjxl/flower_small.q85_420_partially_interleaved.jpg", {510, 532}, ""},
        RealFile{"libjxl/1x1_exif_xmp.jpg", {1, 1}, ""}),
    [](const testing::TestParamInfo<RealFile>& info) { return testName(info.param.path); });

// Mean difference per channel between two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // A pixel adds at most 3 x 255, so the mean runs from 0 for equal pictures to 255 for black
    // against white. The loops follow the size of a, so b must be at least as large, and neither
    // side may be zero.
    return total / (3.0 * a.width() * a.height());
}

TEST(ScaleCovering, picksTheSmallestEighthThatCoversTheDrawnSize)
{
    // Scales count eighths of the natural size. 4000 x 3000 at 1/8 is exactly 500 x 375, so 1 is
    // enough; one pixel more in width needs 2, which gives 1000 x 750. 240 x 240 cannot cover 500
    // x 500 even in full, so the answer stops at 8, and a drawn size of zero gets the smallest
    // scale, 1.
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

TEST(JpegDecoder, cmykFileLooksLikeItsRgbTwin)
{
    const QImage cmyk = DecodeJpegFile(kTestData + "go/video-001.cmyk.jpeg").image;
    const QImage rgb = DecodeJpegFile(kTestData + "go/video-001.q50.444.jpeg").image;
    // Without the colour profile the conversion comes out darker (about 35 apart); read with the ink
    // the wrong way round, it would be a negative (about 100 apart).
    EXPECT_LT(meanDifference(cmyk, rgb), 45.0);
}

TEST(JpegDecoder, grayscaleIsExpandedToEqualChannels)
{
    const QImage gray = DecodeJpegFile(kTestData + "jpegsuite/baseline/1x1x8_grayscale.jpg").image;
    const QRgb pixel = gray.pixel(0, 0);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
}

TEST(JpegDecoder, keepsColoursOfAnOrdinaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("red.jpg");
    WriteJpeg(path, 16, 16, QColor(220, 30, 40));
    const QColor colour = DecodeJpegFile(path).image.pixelColor(8, 8);
    // JPEG stores converted and rounded colours, so even a plain area comes back slightly off. A
    // tolerance of 6 allows for that but not for swapped channels, as red and blue are 180 apart.
    EXPECT_NEAR(colour.red(), 220, 6);
    EXPECT_NEAR(colour.green(), 30, 6);
    EXPECT_NEAR(colour.blue(), 40, 6);
}

// A header's claimed size is patched into a real file: the decoder must refuse before allocating.
QByteArray withClaimedSize(QByteArray jpeg, int width, int height)
{
    // The frame marker FF C0 is followed by a two-byte length and one byte of precision, so the
    // height starts at offset 5 and the width at 7, high byte first: 49157 is stored as C0 05. The
    // file has to be a baseline one for this marker to be found. The array comes by value, so the
    // caller's bytes stay as they were.
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A file is read a chunk at a time; markers far longer than a chunk before the picture's frame (colour
// profiles, previews) are skipped over, and the Exif block behind them is still read.
TEST(JpegDecoder, headerBehindLongMarkersIsFoundInTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("profiled.jpg");
    WriteJpegImage(path, QImage(64, 32, QImage::Format_RGB32), ExifWithOrientation(6));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray jpeg = file.readAll();
    QByteArray markers;
    // The length field counts its own two bytes but not the marker: 0xEA62 is 60002, for 60000
    // bytes of content. Five such markers put about 300 KB before the rest of the file.
    for (int i = 0; i < 5; ++i)
        markers += QByteArray("\xFF\xE2\xEA\x62", 4) + QByteArray(60000, char(i)); // APP2, 60000 bytes each
    // readAll left the position at the end. The new content is longer than the old, so written
    // from 0 it covers all of it. The first two bytes are the start-of-image marker, which has to
    // stay in front of the inserted ones.
    ASSERT_TRUE(file.seek(0));
    file.write(jpeg.left(2) + markers + jpeg.mid(2));
    file.close();

    const JpegHeader header = ReadJpegFileHeader(path);
    EXPECT_EQ(header.storedSize, QSize(64, 32));
    EXPECT_EQ(header.orientation, 6);
    // 4/8 of 64 x 32 is 32 x 16, and orientation 6 turns that to 16 x 32; storedSize above is the
    // size before the turn.
    EXPECT_EQ(DecodeJpegFile(path, 4).image.size(), QSize(16, 32));
}

TEST(JpegDecoder, refusesBrokenFilesWithAMessageNamingTheFile)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.jpg");
    WriteJpeg(real, 16, 16);
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();

    // The last row has an empty reason, which any text contains, so the kind and the limit
    // identify it; the others carry a limit of 0.
    const struct {
        const char* name;
        QByteArray data;
        FileError::Kind kind;
        const char* reason; // part of libjpeg's reason
        qint64 limit;
    } cases[] = {
        {"empty.jpg", QByteArray(), FileError::Kind::NotAPicture, "Empty input file", 0},
        {"text.jpg", QByteArray("this is not a picture"), FileError::Kind::NotAPicture, "Not a JPEG file", 0},
        {"header-only.jpg", jpeg.left(20), FileError::Kind::NotAPicture, "JPEG datastream contains no image", 0},
        {"gigantic.jpg", withClaimedSize(jpeg, 49157, 27397), FileError::Kind::PictureTooLarge, "", kMaxPicturePixels},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        try {
            // The data comes from memory and the path only has to appear in the error; the test
            // writes no file of that name.
            DecodeJpegData(c.data, path);
            ADD_FAILURE() << c.name << " decoded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.action, FileError::Action::LoadPicture) << c.name;
            EXPECT_EQ(error.kind, c.kind) << c.name;
            EXPECT_EQ(error.path, path) << c.name;
            EXPECT_TRUE(error.reason.contains(QLatin1String(c.reason))) << error.reason.toStdString();
            EXPECT_EQ(error.limit, c.limit) << c.name;
        }
    }
    try {
        DecodeJpegFile(dir.filePath("missing.jpg"));
        ADD_FAILURE() << "a missing file decoded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind, FileError::Kind::CannotOpen);
        EXPECT_EQ(error.path, dir.filePath("missing.jpg"));
        EXPECT_FALSE(error.reason.isEmpty()) << "the system's reason is kept";
    }
}

} // namespace
