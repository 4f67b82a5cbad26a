// The libjpeg colour space of QImage::Format_RGB32, whose pixel is one 32-bit word in the machine's order.
#pragma once

#include <QtGlobal>

#include <cstdio>

#include <jpeglib.h>

#if Q_BYTE_ORDER == Q_BIG_ENDIAN
inline constexpr J_COLOR_SPACE kRgb32ColorSpace = JCS_EXT_XRGB;
#else
inline constexpr J_COLOR_SPACE kRgb32ColorSpace = JCS_EXT_BGRX;
#endif
