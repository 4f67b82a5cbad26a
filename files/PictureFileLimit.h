// The largest picture file the game plays: the decoder refuses a larger one before reading a byte, and a
// new set leaves it out.
#pragma once

#include <QtGlobal>

// No sensible picture file comes near this.
constexpr qint64 kMaxPictureFileBytes = 1024LL * 1024 * 1024;
