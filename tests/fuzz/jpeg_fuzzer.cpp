// Feeds arbitrary bytes to the JPEG decoder along both roads a picture takes: a card and the preview.
#include "shell/JpegDecoder.h"

#include <cstdint>
#include <cstdlib>

namespace {
const QSize kCardSize(210, 160);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("fuzz.jpg");
    JpegHeader header;
    try {
        header = ReadJpegHeader(bytes, path);
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const int scale : {ScaleCovering(header.uprightSize(), kCardSize), kFullScale}) {
        try {
            const DecodedJpeg decoded = DecodeJpegData(bytes, path, scale);
            // A decoded picture is never larger than the header said, and is upright.
            if (decoded.image.width() > header.uprightSize().width() + 1
                || decoded.image.height() > header.uprightSize().height() + 1)
                std::abort();
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
