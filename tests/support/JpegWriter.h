// Writes small JPEG files for tests, through libjpeg's compressor.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// A width x height picture in one colour, baseline, 4:2:0.
void WriteJpeg(const QString& path, int width, int height, QColor colour = Qt::darkCyan);
// Any picture; an Exif block, when given, goes into an APP1 marker.
void WriteJpegImage(const QString& path, const QImage& image, const QByteArray& exifBlock = {});
// An Exif block, little-endian, whose first directory holds just the orientation tag.
QByteArray ExifWithOrientation(int orientation);
