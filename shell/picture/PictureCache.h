// Decoded pictures shared by every control that shows them: a deal decodes its back picture once,
// and memory is bounded by the cache, not by the number of cards.
#pragma once

#include "JpegDecoder.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <map>
#include <tuple>

// Above this many bytes of pictures, the least recently used files are dropped.
constexpr qint64 kPictureCacheBytes = 64LL * 1024 * 1024;

class PictureCache {
public:
    // What tells one content of a file from another: a file changed or replaced on disk is a new picture.
    struct Source {
        QString path;
        qint64 device = -1;
        qint64 inode = -1;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Source&) const = default;
    };
    // Never fails; a file that cannot be read fails when it is decoded, with a message naming it.
    static Source Identify(const QString& path);

    JpegHeader Header(const Source& source);
    // The picture, upright, decoded at least at the given scale in eighths; a larger scale already
    // decoded serves too, and scaleEighths then says which.
    QImage Decoded(const Source& source, int& scaleEighths);
    // A picture decoded elsewhere, at that scale, is kept as if decoded here.
    void Adopt(const Source& source, const JpegHeader& header, int scaleEighths, const QImage& decoded);
    // The largest decoding of the picture already at hand, or a null picture; scaleEighths says its scale.
    QImage LargestDecoded(const Source& source, int& scaleEighths);
    // A decoded picture smoothly scaled to the size it is drawn at in device pixels, marked with the
    // screen's device pixel ratio so that it is painted 1:1.
    QImage Drawn(const Source& source, int scaleEighths, const QImage& decoded, QSize size, qreal ratio);

    void Clear();
    // How many times a file has been decoded, header reads not counted.
    int Decodes() const { return decodes; }

private:
    // The scale a drawn picture was made from, its width and height in device pixels, and their ratio.
    using DrawnKey = std::tuple<int, int, int, qreal>;

    struct Entry {
        Source source;
        JpegHeader header;
        bool hasHeader = false;
        std::map<int, QImage> decoded;
        std::map<DrawnKey, QImage> drawn;
        qint64 lastUse = 0;
    };

    Entry& entryFor(const Source& source);
    void forget(Entry& entry);
    template <typename Key>
    void keep(std::map<Key, QImage>& pictures, const Key& key, const QImage& image);
    void trim(const QString& inUse);

    QHash<QString, Entry> entries;
    qint64 bytes = 0;
    qint64 uses = 0;
    int decodes = 0;
};

PictureCache& SharedPictureCache();
