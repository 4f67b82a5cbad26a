// Writes small JPEG files for tests, through libjpeg's compressor.
#pragma once

#include <QColor>
#include <QString>

// A width x height picture in one colour, baseline, 4:2:0.
void WriteJpeg(const QString& path, int width, int height, QColor colour = Qt::darkCyan);
