// A picture in four coloured quarters, which shows where each corner went when it is turned.
#include "support/Quarters.h"

#include <QColor>

// Paints a picture with a different colour in each quarter and reads the corners back as letters,
// so a turn or a mirroring shows up as a changed string.
QImage ColouredQuarters(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // The index is two for the lower half plus one for the right half, so the bottom-right quarter
    // takes colours[3], yellow.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)]);
    return picture;
}

std::string CornerColours(const QImage& picture)
{
    const auto letter = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        // Yellow is tested first because it would also pass the red test below.
        if (c.red() > 180 && c.green() > 180)
            return 'y';
        if (c.red() > 180)
            return 'r';
        return c.green() > 180 ? 'g' : 'b';
    };
    // Sampling lies three pixels in from the edges, so both sides must be at least four pixels
    // long.
    const int right = picture.width() - 4;
    const int bottom = picture.height() - 4;
    return {letter(3, 3), letter(right, 3), letter(right, bottom), letter(3, bottom)};
}
