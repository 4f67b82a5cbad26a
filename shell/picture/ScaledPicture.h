// One control's picture at the scale it needs: decoded at the smallest of libjpeg's eighths that covers
// the size it is drawn at, decoded again when it is drawn larger than that, and kept as it is when a
// later decode fails. Needs no widgets.
#pragma once

#include "PictureCache.h"
#include "PictureFit.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

// What a control paints for its box: the image into the target rectangle, in logical pixels.
struct PictureDrawing {
    QImage image; // null when there is nothing to paint
    QRectF target;
    bool smooth = false; // the painter must filter while it scales
};

class ScaledPicture {
public:
    explicit ScaledPicture(PictureCache& cache) : cache(cache) {}

    // Decodes for the box the picture will be drawn in. Throws with a message naming the file when it
    // cannot be decoded, and then keeps the picture it had.
    void Load(const QString& path, const PictureBox& box);
    void Clear();

    // The file whose picture this is; empty when there is none.
    const QString& FileName() const { return source.path; }
    // The natural size, upright.
    QSize Natural() const { return natural; }
    // The picture as decoded, upright.
    const QImage& Image() const { return image; }
    // What to paint in the box now. A box that has grown past the decoded scale is decoded for first,
    // at the paint that needs it, so that a hidden control never decodes.
    PictureDrawing Drawing(const PictureBox& box);

private:
    const QImage& covering(QSize devicePixels);

    PictureCache& cache;
    PictureCache::Source source;
    QSize natural;
    int scale = 0;
    QImage image;
};
