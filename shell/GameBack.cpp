// The game's own card back, for a set without a back picture: drawn, so it is sharp at any size.
#include "shell/GameBack.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBackColour(0, 70, 110);
const QColor kLineColour(240, 200, 80);
// Proportions of the card's side: the inner frame's rounded corners, its place inside the edge and the
// width of the lines.
constexpr qreal kCornerShare = 0.08;
constexpr qreal kFrameShare = 0.07;
constexpr qreal kLineShare = 0.015;
constexpr int kDiamondsAcross = 5;

void paintDiamonds(QPainter& painter, const QRectF& inner)
{
    const qreal step = inner.width() / kDiamondsAcross;
    QPainterPath lattice;
    for (int line = -kDiamondsAcross; line <= kDiamondsAcross; ++line) {
        const qreal x = inner.left() + line * step;
        lattice.moveTo(x, inner.top());
        lattice.lineTo(x + inner.height(), inner.bottom());
        lattice.moveTo(x + inner.width(), inner.top());
        lattice.lineTo(x + inner.width() - inner.height(), inner.bottom());
    }
    painter.save();
    painter.setClipRect(inner);
    painter.drawPath(lattice);
    painter.restore();
}

} // namespace

void PaintGameBack(QPainter& painter, const QRectF& box)
{
    const qreal side = box.width();
    // The ground fills the whole square, as a back picture fills its card.
    painter.fillRect(box, kBackColour);
    const QRectF inner = box.adjusted(side * kFrameShare, side * kFrameShare, -side * kFrameShare, -side * kFrameShare);
    painter.setPen(QPen(kLineColour, side * kLineShare));
    painter.setBrush(Qt::NoBrush);
    paintDiamonds(painter, inner);
    painter.drawRoundedRect(inner, side * kCornerShare, side * kCornerShare);
}
