// The game's own card back, for a set without a back picture: drawn, so it is sharp at any size.
#pragma once

class QPainter;
class QRectF;

void PaintGameBack(QPainter& painter, const QRectF& box);
