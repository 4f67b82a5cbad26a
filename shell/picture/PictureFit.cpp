// Where a picture control draws its picture: the size it takes, always from the top-left corner, and
// how many device pixels that is on the screen.
#include "PictureFit.h"

#include <cmath>
#include <cstdint>

namespace {

// A product such as 105 x 1.1 comes out a hair above a whole number; that hair is not another pixel.
constexpr double kRoundingSlack = 1e-6;

int deviceSide(int side, qreal ratio)
{
    return static_cast<int>(std::ceil(side * ratio - kRoundingSlack));
}

// Integer arithmetic that truncates toward zero, wide enough for any picture size.
int scaleSide(int side, int numerator, int denominator)
{
    return static_cast<int>(std::int64_t{side} * numerator / denominator);
}

QSize fitKeepingShape(QSize picture, QSize control)
{
    const int pw = picture.width();
    const int ph = picture.height();
    if (pw > ph) {
        QSize fitted(control.width(), scaleSide(control.width(), ph, pw));
        if (fitted.height() > control.height())
            fitted = QSize(scaleSide(control.height(), pw, ph), control.height());
        return fitted;
    }
    QSize fitted(scaleSide(control.height(), pw, ph), control.height());
    if (fitted.width() > control.width())
        fitted = QSize(control.width(), scaleSide(control.width(), ph, pw));
    return fitted;
}

// A picture a thousand times taller than wide still shows a line a pixel wide, which can be clicked.
QSize shrunkToFit(QSize picture, QSize limit)
{
    if (picture.width() <= limit.width() && picture.height() <= limit.height())
        return picture;
    return fitKeepingShape(picture, limit).expandedTo(QSize(1, 1));
}

} // namespace

QSize FitPicture(QSize picture, QSize control, bool stretch, bool proportional)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {0, 0};
    const bool tooLarge = picture.width() > control.width() || picture.height() > control.height();
    if (!stretch && !(proportional && tooLarge))
        return picture;
    if (!proportional)
        return control;
    return fitKeepingShape(picture, control);
}

QSize DrawnSize(QSize natural, const PictureBox& box)
{
    if (box.autoSize && !box.maxSize.isEmpty() && !natural.isEmpty())
        return shrunkToFit(natural, box.maxSize);
    return FitPicture(natural, box.autoSize ? natural : box.size, box.stretch, box.proportional);
}

QSize DevicePixels(QSize logical, qreal ratio)
{
    return {deviceSide(logical.width(), ratio), deviceSide(logical.height(), ratio)};
}
