// Where a picture control draws its picture: the size it takes, always from the top-left corner, and
// how many device pixels that is on the screen.
#pragma once

#include <QSize>

// With stretch and proportional both on, the picture is scaled up or down to fit, keeping its shape;
// a landscape picture tries the control's width first, any other picture its height.
QSize FitPicture(QSize picture, QSize control, bool stretch, bool proportional);
// The device pixels that cover a size in logical pixels on a screen of the given ratio (1.25, 1.5, 2
// ...): rounded up, so that a fractional ratio leaves no uncovered column or row at the edge.
QSize DevicePixels(QSize logical, qreal ratio);
