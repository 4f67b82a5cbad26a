// Where a picture control draws its picture: the size it takes, always from the top-left corner, and
// how many device pixels that is on the screen.
#pragma once

#include <QSize>

// The box a control shows its picture in, as the control describes it: all the picture pipeline needs
// to decide what to decode and how to draw it.
struct PictureBox {
    QSize size;        // the control's size in logical pixels
    bool stretch = false;
    bool proportional = false;
    bool autoSize = false;     // the control takes the picture's natural size
    qreal ratio = 1;           // device pixels per logical pixel on the control's screen
    bool changingSize = false; // the size is still changing, as while a window is dragged larger
    QSize maxSize = {};        // with autoSize, a larger picture is scaled down to fit this; empty: no limit
};

// With stretch and proportional both on, the picture is scaled up or down to fit, keeping its shape;
// a landscape picture tries the control's width first, any other picture its height.
QSize FitPicture(QSize picture, QSize control, bool stretch, bool proportional);
// Where a picture of the given natural size is drawn in the box, in logical pixels.
QSize DrawnSize(QSize natural, const PictureBox& box);
// The device pixels that cover a size in logical pixels on a screen of the given ratio (1.25, 1.5, 2
// ...): rounded up, so that a fractional ratio leaves no uncovered column or row at the edge.
QSize DevicePixels(QSize logical, qreal ratio);
