// Reading the game off a screenshot: the client area, the cards of the grid, the colours they show,
// and the titles of the menu bar.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>

inline const QColor kTeal(0, 128, 128);
inline const QColor kNavy(0, 0, 128);

// Channel by channel within the tolerance; the pictures are JPEGs, so their colours are only close.
bool Near(QColor a, QColor b, int tolerance = 40);
bool IsTeal(const QImage& screen, QPoint at);
QColor AverageColour(const QImage& screen, QRect area);
// The index of the colour that is near the sample, if any is.
std::optional<int> ClosestColour(QColor sample, const QList<QColor>& colours, int tolerance = 40);

// Light, saturated colours for faces, each count a hue further round, none near teal, black or white.
QList<QColor> FaceColours(int count);

// The teal surface of the main window below its menu bar, found on the screen; empty when there is none.
QRect FindClientArea(const QImage& screen, QRect window);

// Where the layout rule puts the cards of a grid in a client area, in screen coordinates.
// The rule works in logical pixels; the screen shows each as ratio x ratio device pixels.
struct BoardLayout {
    QRect client;
    int cols = 0;
    int rows = 0;
    int ratio = 1;

    QRect card(int col, int row) const;
    // The part of a card its picture covers: scaled to fit, shape kept, from the top-left corner.
    QRect picture(int col, int row, QSize pictureSize) const;
    // The colour a picture shows near its top-left corner, away from the blurred edge.
    QColor cornerColour(const QImage& screen, int col, int row, QSize pictureSize) const;
};

struct BoardCheck {
    int cards = 0;         // cells whose picture is shown
    QStringList problems;  // where the screen departs from the layout, a few at most
};
// Compares every few pixels of the client area with the layout: a cell shows its picture where the rule
// puts it or is empty, and all else is teal.
BoardCheck CheckBoard(const QImage& screen, const BoardLayout& layout, QSize pictureSize);

// The titles of the menu bar, left to right, each as the box around its text.
QList<QRect> FindMenuTitles(const QImage& screen, QRect window, int clientTop);
