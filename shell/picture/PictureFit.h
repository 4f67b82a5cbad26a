// Where a picture control draws its picture: the size it takes, always from the top-left corner.
#pragma once

#include <QSize>

// With stretch and proportional both on, the picture is scaled up or down to fit, keeping its shape;
// a landscape picture tries the control's width first, any other picture its height.
QSize FitPicture(QSize picture, QSize control, bool stretch, bool proportional);
