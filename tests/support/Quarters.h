// A picture in four coloured quarters, which shows where each corner went when it is turned.
#pragma once

#include <QImage>

#include <string>

// Red, green / blue, yellow.
QImage ColouredQuarters(int width, int height);
// The corner colours of a picture, read clockwise from the top-left, as letters: "rgyb" is as made.
std::string CornerColours(const QImage& picture);
