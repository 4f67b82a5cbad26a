// Feeds arbitrary bytes to the JPEG decoder along both roads a picture takes, a card and the preview,
// and checks that reading the same bytes from a file, a chunk at a time, gives the same picture. Only
// sound data must decode alike: for data libjpeg warns about, what fills the broken part may depend on
// where the chunks end.
#include "JpegDecoder.h"

#include "FileError.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include <sys/mman.h>
#include <unistd.h>

namespace {
const QSize kCardSize(210, 160);

// The bytes as a file in memory, named by a path any open() understands; -1 when none can be made.
int memoryFile(const std::uint8_t* data, std::size_t size)
{
    const int descriptor = memfd_create("fuzz.jpg", MFD_CLOEXEC);
    if (descriptor >= 0 && write(descriptor, data, size) != static_cast<ssize_t>(size)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

std::optional<DecodedJpeg> decoded(const QByteArray& bytes, const QString& path, int scale)
{
    try {
        return DecodeJpegData(bytes, path, scale);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<QImage> decodedFromFile(const QString& path, int scale)
{
    try {
        return DecodeJpegFile(path, scale).image;
    } catch (const FileError&) {
        return std::nullopt;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("fuzz.jpg");
    JpegHeader header;
    try {
        header = ReadJpegHeader(bytes, path);
    } catch (const FileError&) {
        return 0;
    }
    const int file = memoryFile(data, size);
    const QString filePath = QStringLiteral("/proc/self/fd/%1").arg(file);
    for (const int scale : {ScaleCovering(header.uprightSize(), kCardSize), kFullScale}) {
        const std::optional<DecodedJpeg> decodedData = decoded(bytes, path, scale);
        const std::optional<QImage> picture =
            decodedData ? std::optional<QImage>(decodedData->image) : std::nullopt;
        // A decoded picture is never larger than the header said, and is upright.
        if (picture && (picture->width() > header.uprightSize().width() + 1
                        || picture->height() > header.uprightSize().height() + 1))
            std::abort();
        const bool sound = !decodedData || decodedData->warnings.isEmpty();
        if (file >= 0 && sound && decodedFromFile(filePath, scale) != picture)
            std::abort();
    }
    if (file >= 0)
        close(file);
    return 0;
}
