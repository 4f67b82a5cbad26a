// A frame over the board around a card or a row of cards.
#include "FrameMark.h"

#include <QPainter>
#include <QPainterPath>

FrameMark::FrameMark(QWidget* board, QList<Line> lines, int distance)
    : QWidget(board)
    , lines(std::move(lines))
    , distance(distance)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FrameMark::Surround(const QRect& area)
{
    const int reach = Reach();
    setGeometry(area.adjusted(-reach, -reach, reach, reach));
    raise();
    show();
}

int FrameMark::Reach() const
{
    int reach = distance;
    for (const Line& line : lines)
        reach += line.width;
    return reach;
}

void FrameMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect ring = rect();
    for (const Line& line : lines) {
        QPainterPath frame;
        frame.addRect(ring);
        // The next line starts where this one ends; what is left inside the last, the distance and
        // the area itself, is never painted, so the board shows through.
        ring.adjust(line.width, line.width, -line.width, -line.width);
        QPainterPath inside;
        inside.addRect(ring);
        painter.fillPath(frame.subtracted(inside), line.colour);
    }
}
