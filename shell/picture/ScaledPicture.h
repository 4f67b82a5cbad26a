// One control's picture at the scale it needs: decoded at the smallest of libjpeg's eighths that covers
// the size it is drawn at, decoded again when it is drawn larger than that, and kept as it is when a
// later decode fails. Needs no widgets.
#pragma once

#include "PictureCache.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class ScaledPicture {
public:
    // The size a picture of a natural size will be drawn at.
    using DrawSizeFor = std::function<QSize(QSize natural)>;

    explicit ScaledPicture(PictureCache& cache) : cache(cache) {}

    // Throws with a message naming the file when it cannot be decoded, and then keeps the picture it had.
    void Load(const QString& path, const DrawSizeFor& drawSizeFor);
    void Clear();

    // The file whose picture this is; empty when there is none.
    const QString& FileName() const { return source.path; }
    // The natural size, upright.
    QSize Natural() const { return natural; }
    // The picture as decoded, upright.
    const QImage& Image() const { return image; }
    // The picture decoded at a scale that covers the drawn size, as far as the file allows.
    const QImage& Covering(QSize drawn);
    // The picture smoothly scaled to the drawn size in device pixels, to be painted 1:1 on a screen of
    // the given device pixel ratio.
    QImage DrawnAt(QSize drawn, qreal ratio = 1);

private:
    PictureCache& cache;
    PictureCache::Source source;
    QSize natural;
    int scale = 0;
    QImage image;
};
