// Decodes JPEG files through libjpeg into RGB pictures; any file it cannot read becomes an error.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

// A header may claim any size; larger pictures are refused before a byte of pixels is allocated.
constexpr std::int64_t kMaxPicturePixels = 120'000'000;
// libjpeg's own working memory (a progressive file keeps all its coefficients) is capped too.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

struct DecodedJpeg {
    QImage image; // Format_RGB32
    // What libjpeg warned about, such as data cut short; the missing part of the picture is grey.
    QStringList warnings;
};

// Both throw std::runtime_error with a message that names the file.
DecodedJpeg DecodeJpegFile(const QString& path);
DecodedJpeg DecodeJpegData(const QByteArray& data, const QString& path);
