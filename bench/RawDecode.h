// The floors: what one picture costs with nothing around it.
#pragma once

#include <QSize>
#include <QString>

// Rgb: 3 bytes a pixel, the least any decoder writes. Rgb32: 4 bytes a pixel, as a QImage holds it.
enum class Pixels { Rgb, Rgb32 };

// Reads the whole file into memory and decodes it with the bare libjpeg API at scaleEighths / 8,
// into a freshly allocated buffer, as any decoder must at least do.
// Returns the decoded size; exits the program on a file it cannot decode, as the files are our own.
QSize DecodeWithLibjpeg(const QString& path, int scaleEighths, Pixels pixels = Pixels::Rgb);
