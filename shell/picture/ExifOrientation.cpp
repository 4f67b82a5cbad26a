// Phone photos are often stored sideways with an Exif tag saying how to turn them; this reads and applies it.
#include "ExifOrientation.h"

#include <QTransform>

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kExifSignatureSize = 6; // "Exif\0\0", then a TIFF header
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr int kAsStored = 1;

// Bounds-checked reads from the TIFF structure in either byte order.
class TiffReader {
public:
    TiffReader(const unsigned char* data, std::size_t size, bool bigEndian)
        : data(data), size(size), bigEndian(bigEndian)
    {
    }

    bool u16(std::size_t offset, std::uint16_t& value) const
    {
        // The offset is tested before the subtraction, so size - offset cannot wrap around, as
        // offset + 2 could.
        if (offset > size || size - offset < 2)
            return false;
        const unsigned a = data[offset], b = data[offset + 1];
        value = static_cast<std::uint16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
        return true;
    }

    bool u32(std::size_t offset, std::uint32_t& value) const
    {
        // Two checked halves make the word, so a value cut off at the block's end fails as a
        // whole.
        std::uint16_t first = 0, second = 0;
        if (!u16(offset, first) || !u16(offset + 2, second))
            return false;
        // Each half is widened before its shift, because a 16-bit value would be promoted to a
        // signed int and could overflow it.
        value = bigEndian ? (std::uint32_t{first} << 16) | second : (std::uint32_t{second} << 16) | first;
        return true;
    }

private:
    const unsigned char* data;
    std::size_t size;
    bool bigEndian;
};

} // namespace

// Checks the signature and the TIFF header, then walks the first directory until the orientation
// tag turns up. Later directories are not followed.
int ExifOrientation(const unsigned char* block, std::size_t size)
{
    // The size test comes first: it covers the signature compare and the two byte-order bytes read
    // below without the reader.
    if (size < kExifSignatureSize + 8 || std::memcmp(block, "Exif\0\0", kExifSignatureSize) != 0)
        return kAsStored;
    // TIFF offsets count from the byte-order mark, not from the signature.
    const unsigned char* tiff = block + kExifSignatureSize;
    const std::size_t tiffSize = size - kExifSignatureSize;
    const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
    if (!bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I'))
        return kAsStored;
    const TiffReader reader(tiff, tiffSize, bigEndian);
    std::uint16_t magic = 0, entries = 0;
    std::uint32_t firstDirectory = 0;
    if (!reader.u16(2, magic) || magic != 42 || !reader.u32(4, firstDirectory) || !reader.u16(firstDirectory, entries))
        return kAsStored;
    // The count comes from the file and may claim 65535 entries; the first read past the block
    // ends the walk.
    for (std::uint32_t i = 0; i < entries; ++i) {
        // Entries of 12 bytes follow a two-byte count: with the directory at 8, the second entry
        // starts at 8 + 2 + 12 = 22.
        const std::size_t entry = std::size_t{firstDirectory} + 2 + 12 * std::size_t{i};
        std::uint16_t tag = 0, type = 0, value = 0;
        if (!reader.u16(entry, tag) || !reader.u16(entry + 2, type))
            return kAsStored;
        if (tag != kOrientationTag)
            continue;
        // A short fills the first two bytes of the value field at offset 8, in either byte order.
        if (type != kShortType || !reader.u16(entry + 8, value) || value < 1 || value > 8)
            return kAsStored;
        return value;
    }
    return kAsStored;
}

QImage ApplyOrientation(const QImage& stored, int orientation)
{
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.transformed(QTransform().rotate(180));
    case 4:
        return stored.mirrored(false, true);
    case 5: // transpose: a quarter turn clockwise, then mirrored left to right
        // In a picture h high, the turn takes pixel (x, y) to (h - 1 - y, x) and the mirroring
        // takes that to (y, x).
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7: // transverse: a quarter turn clockwise, then mirrored top to bottom
        return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    // 1 and any number outside 1 to 8 leave the picture unturned.
    default:
        return stored;
    }
}
