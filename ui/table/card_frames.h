#pragma once

#include <QRect>
#include <QtGlobal>

class QPainter;

namespace ravo {

// The thin frame of a slot and the gold frame of a selected card, around a
// card drawn at `card`. At a pixel ratio of 1 they are filled as the bands
// of pixels the pen strokes there, which costs a click far less than the
// pen; at other ratios the pen draws them, since its widths and corners
// there are not such bands. On a magnified table (`zoom`, the factor of
// its pixels to the table's own) the frames are as much wider.
void drawSlotFrame(QPainter& painter, const QRect& card, qreal devicePixelRatio, qreal zoom = 1);
void drawSelectionFrame(QPainter& painter, const QRect& card, qreal devicePixelRatio, qreal zoom = 1);

}  // namespace ravo
