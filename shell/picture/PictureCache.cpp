// Decoded pictures shared by every control that shows them: a deal decodes its back picture once,
// and memory is bounded by the cache, not by the number of cards.
#include "PictureCache.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// One picture this large would push everything else out; it is handed over but not kept.
constexpr qint64 kLargestKeptBytes = kPictureCacheBytes / 4;

qint64 nanoseconds(const timespec& time)
{
    return qint64{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

} // namespace

// When stat fails, the numbers keep their defaults, so the result differs from that of a file that
// could be read. The change time also tells apart a file whose modification time was set back.
PictureCache::Source PictureCache::Identify(const QString& path)
{
    Source source;
    source.path = path;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        source.device = static_cast<qint64>(status.st_dev);
        source.inode = static_cast<qint64>(status.st_ino);
        source.size = static_cast<qint64>(status.st_size);
        source.modifiedNs = nanoseconds(status.st_mtim);
        source.changedNs = nanoseconds(status.st_ctim);
    }
    return source;
}

JpegHeader PictureCache::Header(const Source& source)
{
    Entry& entry = entryFor(source);
    // The flag is set only after the read succeeds, so a header that throws is tried again next
    // time.
    if (!entry.hasHeader) {
        entry.header = ReadJpegFileHeader(source.path);
        entry.hasHeader = true;
    }
    return entry.header;
}

QImage PictureCache::Decoded(const Source& source, int& scaleEighths)
{
    Entry& entry = entryFor(source);
    // Finds the smallest kept scale that is not below the one asked for: with 2 and 8 kept, asking
    // for 4 gives 8.
    const auto found = entry.decoded.lower_bound(scaleEighths);
    if (found != entry.decoded.end()) {
        scaleEighths = found->first;
        return found->second;
    }
    const QImage image = DecodeJpegFile(source.path, scaleEighths).image;
    ++decodes;
    keep(entry.decoded, scaleEighths, image);
    trim(source.path);
    return image;
}

void PictureCache::Adopt(const Source& source, const JpegHeader& header, int scaleEighths, const QImage& decoded)
{
    Entry& entry = entryFor(source);
    entry.header = header;
    entry.hasHeader = true;
    // keep adds to the byte count without taking off a replaced picture, so a scale already held
    // must be left alone.
    if (!entry.decoded.contains(scaleEighths))
        keep(entry.decoded, scaleEighths, decoded);
    trim(source.path);
}

QImage PictureCache::LargestDecoded(const Source& source, int& scaleEighths)
{
    Entry& entry = entryFor(source);
    // Here scaleEighths stays as the caller set it.
    if (entry.decoded.empty())
        return {};
    scaleEighths = entry.decoded.rbegin()->first;
    return entry.decoded.rbegin()->second;
}

QImage PictureCache::Drawn(const Source& source, int scaleEighths, const QImage& decoded, QSize size, qreal ratio)
{
    if (decoded.size() == size && decoded.devicePixelRatio() == ratio)
        return decoded;
    Entry& entry = entryFor(source);
    // The scale is part of the key, so a copy made from a coarse decoding is not handed out for a
    // finer one.
    const DrawnKey key{scaleEighths, size.width(), size.height(), ratio};
    const auto found = entry.drawn.find(key);
    if (found != entry.drawn.end())
        return found->second;
    QImage image = decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    keep(entry.drawn, key, image);
    trim(source.path);
    return image;
}

void PictureCache::Clear()
{
    entries.clear();
    bytes = 0;
}

// Every lookup passes through here, which drops the pictures of a file that has changed and marks
// the entry as just used. The reference holds only until the hash next gains or loses an entry.
PictureCache::Entry& PictureCache::entryFor(const Source& source)
{
    Entry& entry = entries[source.path];
    if (!(entry.source == source)) {
        forget(entry);
        entry.source = source;
    }
    entry.lastUse = ++uses;
    return entry;
}

// Takes the entry's pictures off the byte count and resets it, source included; the entry itself
// stays in the hash.
void PictureCache::forget(Entry& entry)
{
    for (const auto& [scale, image] : entry.decoded)
        bytes -= image.sizeInBytes();
    for (const auto& [key, image] : entry.drawn)
        bytes -= image.sizeInBytes();
    entry = Entry{};
}

template <typename Key>
void PictureCache::keep(std::map<Key, QImage>& pictures, const Key& key, const QImage& image)
{
    // The limit is 16 MB: a 4000 x 3000 photo at full scale takes 36 million bytes and is not
    // kept, but at half scale its 12 million are.
    if (image.sizeInBytes() > kLargestKeptBytes)
        return;
    pictures[key] = image;
    bytes += image.sizeInBytes();
}

// Drops whole files, least recently used first, and spares the one being served, even if it alone
// exceeds the limit.
void PictureCache::trim(const QString& inUse)
{
    while (bytes > kPictureCacheBytes) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it.key() != inUse && (oldest == entries.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        // Only the file in use is left, so the loop could never get below the limit.
        if (oldest == entries.end())
            return;
        // forget must come before erase, or the dropped pictures would stay in the byte count.
        forget(*oldest);
        entries.erase(oldest);
    }
}

// The cache is made on the first call and shared by all later ones.
PictureCache& SharedPictureCache()
{
    static PictureCache cache;
    return cache;
}
