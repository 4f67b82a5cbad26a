// One control's picture at the scale it needs: decoded at the smallest of libjpeg's eighths that covers
// the size it is drawn at, decoded again when it is drawn larger than that, and kept as it is when a
// later decode fails. Needs no widgets.
#include "ScaledPicture.h"

#include <exception>

namespace {

// Drawn no larger than its natural size in logical pixels, but larger than that in device pixels.
bool onlyTheRatioEnlarges(QSize logical, QSize device, QSize natural)
{
    const bool logicalFits = logical.width() <= natural.width() && logical.height() <= natural.height();
    const bool deviceFits = device.width() <= natural.width() && device.height() <= natural.height();
    return logicalFits && !deviceFits;
}

} // namespace

void ScaledPicture::Load(const QString& path, const PictureBox& box)
{
    const PictureCache::Source loaded = PictureCache::Identify(path);
    const QSize upright = cache.Header(loaded).uprightSize();
    // A picture decoded before serves as it is: a card is often loaded before it is laid out, and
    // drawing decodes a larger scale if the card turns out to need one.
    int decodedScale = 0;
    QImage decoded = cache.LargestDecoded(loaded, decodedScale);
    if (decoded.isNull()) {
        decodedScale = ScaleCovering(upright, DevicePixels(DrawnSize(upright, box), box.ratio));
        decoded = cache.Decoded(loaded, decodedScale);
    }
    image = decoded;
    source = loaded;
    natural = upright;
    scale = decodedScale;
}

void ScaledPicture::Clear()
{
    image = QImage();
    natural = QSize();
    source = {};
    scale = 0;
}

// The picture is made for the screen's device pixels and painted 1:1; the layout stays in logical pixels.
PictureDrawing ScaledPicture::Drawing(const PictureBox& box)
{
    const QSize size = DrawnSize(natural, box);
    if (image.isNull() || size.isEmpty())
        return {};
    const QSize pixels = DevicePixels(size, box.ratio);
    const QRectF logical(QPointF(0, 0), size);
    // While the box keeps changing size the picture is drawn unfiltered; the smooth one follows once
    // the size has settled.
    if (box.changingSize)
        return {covering(pixels), logical, false};
    // A picture shown at its natural size, as in the preview, is not kept enlarged in memory.
    if (onlyTheRatioEnlarges(size, pixels, natural))
        return {covering(pixels), logical, true};
    const QImage& decoded = covering(pixels);
    const QImage drawn = cache.Drawn(source, scale, decoded, pixels, box.ratio);
    return {drawn, QRectF(QPointF(0, 0), drawn.deviceIndependentSize()), false};
}

const QImage& ScaledPicture::covering(QSize devicePixels)
{
    const int needed = ScaleCovering(natural, devicePixels);
    if (needed <= scale)
        return image;
    try {
        int decodedScale = needed;
        image = cache.Decoded(source, decodedScale);
        scale = decodedScale;
    } catch (const std::exception&) {
        // The file changed or went away after it was loaded: keep drawing the picture we have.
    }
    return image;
}
