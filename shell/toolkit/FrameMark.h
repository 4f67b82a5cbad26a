// A frame drawn over the board around a card or a row of cards, leaving what it surrounds as it is:
// lines of colour from the outside in, over whatever lies beneath.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class FrameMark : public QWidget {
public:
    struct Line {
        QColor colour;
        int width;
    };

    // Hidden until placed; clicks go through it to what lies beneath.
    FrameMark(QWidget* board, QList<Line> lines, int distance);

    // Shows the frame around the area, at its distance outside it, on top of the board.
    void Surround(const QRect& area);
    // How far the frame reaches outside what it surrounds.
    int Reach() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Line> lines;
    int distance;
};
