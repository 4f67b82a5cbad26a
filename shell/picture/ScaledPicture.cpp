// One control's picture at the scale it needs: decoded at the smallest of libjpeg's eighths that covers
// the size it is drawn at, decoded again when it is drawn larger than that, and kept as it is when a
// later decode fails. Needs no widgets.
#include "ScaledPicture.h"

#include <exception>

void ScaledPicture::Load(const QString& path, const DrawSizeFor& drawSizeFor)
{
    const PictureCache::Source loaded = PictureCache::Identify(path);
    const QSize upright = cache.Header(loaded).uprightSize();
    // A picture decoded before serves as it is: a card is often loaded before it is laid out, and
    // drawing decodes a larger scale if the card turns out to need one.
    int decodedScale = 0;
    QImage decoded = cache.LargestDecoded(loaded, decodedScale);
    if (decoded.isNull()) {
        decodedScale = ScaleCovering(upright, drawSizeFor(upright));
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

const QImage& ScaledPicture::Covering(QSize drawn)
{
    const int needed = ScaleCovering(natural, drawn);
    if (image.isNull() || needed <= scale)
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

QImage ScaledPicture::DrawnAt(QSize drawn, qreal ratio)
{
    if (image.isNull() || drawn.isEmpty())
        return {};
    const QImage& covering = Covering(drawn);
    return cache.Drawn(source, scale, covering, drawn, ratio);
}
