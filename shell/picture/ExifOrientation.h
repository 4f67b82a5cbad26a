// Phone photos are often stored sideways with an Exif tag saying how to turn them; this reads and applies it.
#pragma once

#include <QImage>

#include <cstddef>

// The orientation (1 to 8) in an Exif block, which starts with "Exif\0\0"; 1 ("as stored") when the
// block is missing, cut short or not understood.
int ExifOrientation(const unsigned char* block, std::size_t size);

// Turns a picture as stored into the picture as it was taken.
QImage ApplyOrientation(const QImage& stored, int orientation);

// Orientations 5 to 8 turn the picture by a quarter, so its width and height change places.
inline bool SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}
