// Reading the game off a screenshot: the client area, the cards of the grid, the colours they show,
// and the titles of the menu bar.
#include "BoardOnScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Turns a screenshot into facts a test can check, by colour alone: teal marks bare board and dark
// pixels mark menu text. FindClientArea yields the rectangle that goes into a BoardLayout, whose
// card and picture work out where a grid cell is drawn. CheckBoard holds the pixels against those
// rectangles, and cornerColour samples a picture so that ClosestColour can match it to a list such
// as FaceColours gives. No state is kept, so an answer holds just for the screenshot passed in.
constexpr int kMargin = 20;
constexpr int kTealTolerance = 16;

QColor pixel(const QImage& screen, QPoint at)
{
    return QColor(screen.pixel(at));
}

} // namespace

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A point off the screenshot counts as not teal. The bounds test comes first and guards the pixel
// read, and it also ends the scans in FindClientArea at the screen's edge.
bool IsTeal(const QImage& screen, QPoint at)
{
    return screen.rect().contains(at) && Near(pixel(screen, at), kTeal, kTealTolerance);
}

QColor AverageColour(const QImage& screen, QRect area)
{
    // Clipping keeps the reads inside the image. An area wholly off the screen leaves no pixels
    // and would divide by zero below, so it gives an invalid QColor instead.
    area &= screen.rect();
    if (area.isEmpty())
        return {};
    long red = 0;
    long green = 0;
    long blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb rgb = screen.pixel(x, y);
            red += qRed(rgb);
            green += qGreen(rgb);
            blue += qBlue(rgb);
        }
    }
    const long count = static_cast<long>(area.width()) * area.height();
    return QColor(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
}

std::optional<int> ClosestColour(QColor sample, const QList<QColor>& colours, int tolerance)
{
    // The first entry within the tolerance wins, even when a later one is nearer, so the order of
    // the list matters if its colours lie close together.
    for (int i = 0; i < colours.size(); ++i) {
        if (Near(sample, colours[i], tolerance))
            return i;
    }
    return std::nullopt;
}

QList<QColor> FaceColours(int count)
{
    QList<QColor> colours;
    // Steps of 23 degrees wrap round the circle: face 15 gets hue 345 and face 16 gets 368 % 360 =
    // 8. No hue comes twice in the first 360 faces.
    for (int n = 1; n <= count; ++n)
        colours.append(QColor::fromHsv((n * 23) % 360, 200, 230));
    return colours;
}

QRect FindClientArea(const QImage& screen, QRect window)
{
    // Left of the first column of cards the client area is teal from the menu bar down to the bottom.
    const int x = window.left() + 5;
    int top = window.top();
    while (top <= window.bottom() && !IsTeal(screen, {x, top}))
        ++top;
    if (top > window.bottom())
        return {};
    // From here bottom, left and right each rest on the last pixel seen to be teal, because a
    // QRect built from two points includes both corners.
    int bottom = top;
    while (bottom + 1 <= window.bottom() && IsTeal(screen, {x, bottom + 1}))
        ++bottom;
    // Above the first row of cards it is teal from side to side.
    const int y = top + 5;
    int left = x;
    while (left - 1 >= window.left() && IsTeal(screen, {left - 1, y}))
        --left;
    int right = x;
    while (right + 1 <= window.right() && IsTeal(screen, {right + 1, y}))
        ++right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Columns and rows count from 1. A cell is a card plus the margin to its right and below it, with
// one more margin along the left and top. For a 640 pixel wide client at ratio 1 with 4 columns, a
// cell is (640 - 20) / 4 = 155 wide, so column 2 starts 20 + 155 = 175 pixels in and its card is
// 135 wide.
QRect BoardLayout::card(int col, int row) const
{
    // The division into cells rounds in logical pixels and is multiplied up afterwards; dividing
    // device pixels could put the cards elsewhere at ratio 2.
    const QSize logical = client.size() / ratio;
    const int cellWidth = (logical.width() - kMargin) / cols;
    const int cellHeight = (logical.height() - kMargin) / rows;
    return QRect(client.left() + (kMargin + (col - 1) * cellWidth) * ratio,
                 client.top() + (kMargin + (row - 1) * cellHeight) * ratio, (cellWidth - kMargin) * ratio,
                 (cellHeight - kMargin) * ratio);
}

QRect BoardLayout::picture(int col, int row, QSize pictureSize) const
{
    const QRect place = card(col, row);
    const QSize logical = place.size() / ratio;
    // The tighter side sets the scale, and small pictures are enlarged too. A 200x100 picture in a
    // 100x80 card gets min(0.5, 0.8) = 0.5 and shows as 100x50. Neither side of pictureSize may be
    // zero.
    const double scale = std::min(static_cast<double>(logical.width()) / pictureSize.width(),
                                  static_cast<double>(logical.height()) / pictureSize.height());
    const QSize shown(static_cast<int>(std::floor(pictureSize.width() * scale)),
                      static_cast<int>(std::floor(pictureSize.height() * scale)));
    return QRect(place.topLeft(), shown * ratio);
}

QColor BoardLayout::cornerColour(const QImage& screen, int col, int row, QSize pictureSize) const
{
    const QRect shown = picture(col, row, pictureSize);
    return AverageColour(screen, QRect(shown.topLeft() + QPoint(4, 4), QSize(8, 8)));
}

BoardCheck CheckBoard(const QImage& screen, const BoardLayout& layout, QSize pictureSize)
{
    BoardCheck check;
    QList<QRect> shown;
    for (int row = 1; row <= layout.rows; ++row) {
        for (int col = 1; col <= layout.cols; ++col) {
            const QRect picture = layout.picture(col, row, pictureSize);
            // An empty cell stays out of the list, so its whole area must then pass as teal.
            if (!IsTeal(screen, picture.center()))
                shown.append(picture);
        }
    }
    check.cards = static_cast<int>(shown.size());
    // One logical pixel either side of a picture's edge may go either way, as scaling rounds it.
    const int slack = layout.ratio;
    const auto inside = [&](QPoint at) {
        return std::any_of(shown.begin(), shown.end(), [&](const QRect& picture) {
            return picture.adjusted(slack, slack, -slack, -slack).contains(at);
        });
    };
    const auto near = [&](QPoint at) {
        return std::any_of(shown.begin(), shown.end(), [&](const QRect& picture) {
            return picture.adjusted(-slack, -slack, slack, slack).contains(at);
        });
    };
    constexpr int kStep = 3;
    constexpr int kReported = 8;
    // Both loops watch the limit, so a wholly wrong screen ends the scan early.
    for (int y = layout.client.top(); y <= layout.client.bottom() && check.problems.size() < kReported; y += kStep) {
        for (int x = layout.client.left(); x <= layout.client.right() && check.problems.size() < kReported;
             x += kStep) {
            const QPoint at(x, y);
            if (inside(at) && IsTeal(screen, at))
                check.problems.append(QStringLiteral("teal inside a card at %1,%2").arg(x).arg(y));
            else if (!near(at) && !IsTeal(screen, at))
                check.problems.append(QStringLiteral("%1 outside the cards at %2,%3")
                                          .arg(pixel(screen, at).name())
                                          .arg(x)
                                          .arg(y));
        }
    }
    return check;
}

QList<QRect> FindMenuTitles(const QImage& screen, QRect window, int clientTop)
{
    // Text is dark on the light bar; a gap wider than a space parts two titles.
    constexpr int kInk = 120;
    constexpr int kTitleGap = 8;
    const int top = window.top();
    const int bottom = clientTop - 2;
    // Reads pixels without a bounds test, unlike IsTeal, so the window must lie on the screen.
    const auto inked = [&](int x) {
        for (int y = top; y <= bottom; ++y) {
            if (qGray(screen.pixel(x, y)) < kInk)
                return true;
        }
        return false;
    };
    QList<QRect> titles;
    int start = -1;
    int lastInk = -1;
    for (int x = window.left(); x <= window.right(); ++x) {
        if (!inked(x))
            continue;
        // With the last ink at column 100, ink at 108 still belongs to the same title, while ink
        // at 109 closes it and starts the next.
        if (start >= 0 && x - lastInk > kTitleGap) {
            titles.append(QRect(QPoint(start, top), QPoint(lastInk, bottom)));
            start = -1;
        }
        if (start < 0)
            start = x;
        lastInk = x;
    }
    // No gap follows the last title inside the loop, so it is closed here.
    if (start >= 0)
        titles.append(QRect(QPoint(start, top), QPoint(lastInk, bottom)));
    return titles;
}
