// Decodes JPEG files through libjpeg into upright RGB pictures; any file it cannot read becomes an error.
#pragma once

#include "PictureFileLimit.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

// A header may claim any size; larger pictures are refused before a byte of pixels is allocated.
constexpr std::int64_t kMaxPicturePixels = 120'000'000;
// libjpeg's own working memory (a progressive file keeps all its coefficients) is capped too.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;
// A progressive file may hold any number of scans, and each one is a pass over the whole picture;
// real files hold a few dozen, a hostile one thousands.
constexpr int kMaxScans = 500;
// libjpeg scales while decoding by eighths: 1 decodes an eighth of each side, 8 the full picture.
constexpr int kFullScale = 8;

struct JpegHeader {
    QSize storedSize;
    int orientation = 1; // Exif orientation, 1 to 8
    // The picture's natural size as it was taken, after turning it upright.
    QSize uprightSize() const;
};

struct DecodedJpeg {
    QImage image; // upright; Format_RGB888 at full scale, Format_RGB32 when scaled
    // What libjpeg warned about, such as data cut short; the missing part of the picture is grey.
    QStringList warnings;
};

// All of these throw FileError for a file they cannot decode. Files are read as
// libjpeg asks for them, a chunk at a time: a header only as far as the first scan, a picture as far
// as its end, and only from a regular file.
JpegHeader ReadJpegHeader(const QByteArray& data, const QString& path);
JpegHeader ReadJpegFileHeader(const QString& path);
DecodedJpeg DecodeJpegData(const QByteArray& data, const QString& path, int scaleEighths = kFullScale);
DecodedJpeg DecodeJpegFile(const QString& path, int scaleEighths = kFullScale);

// The smallest scale whose decoded picture covers the size it is drawn at; full scale when none does.
int ScaleCovering(QSize natural, QSize drawn);
