/*
 * Draws slot and selection frames just inside a card's rectangle, by one of three routes. A zoom
 * other than 1 is tested first, whatever the pixel ratio, and strokes a wider pen; failing that, a
 * ratio other than 1 strokes the unmagnified pen, and otherwise four bands are filled. The pen
 * routes save and restore the painter, so its pen and brush come back unchanged.
 */
#include "ui/table/card_frames.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace ravo {

namespace {
const QColor kSlotFrame(160, 200, 160);
const QColor kSelectionFrame(255, 215, 0);
}  // namespace

namespace {
// A frame `width` pixels wide, just inside the card's edge.
void drawWideFrame(QPainter& painter, const QRect& r, const QColor& colour, qreal width)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen straddles its path, so the path is inset by half the width: 3 pixels wide means 1.5
    // in, and the stroke covers 0 to 3.
    painter.drawRect(QRectF(r).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter.restore();
}
}  // namespace

void drawSlotFrame(QPainter& painter, const QRect& r, qreal devicePixelRatio, qreal zoom)
{
    if (zoom != 1) {
        // Whole pixels, at least one: zoom 1.4 gives 1, and 1.5 gives 2.
        drawWideFrame(painter, r, kSlotFrame, std::max(1.0, std::round(zoom)));
        return;
    }
    if (devicePixelRatio != 1) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kSlotFrame, 1));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
        return;
    }
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), kSlotFrame);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kSlotFrame);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), kSlotFrame);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), kSlotFrame);
}

void drawSelectionFrame(QPainter& painter, const QRect& r, qreal devicePixelRatio, qreal zoom)
{
    if (zoom != 1) {
        drawWideFrame(painter, r, kSelectionFrame, std::max(2.0, std::round(2 * zoom)));
        return;
    }
    if (devicePixelRatio != 1) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kSelectionFrame, 2));
        painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        painter.restore();
        return;
    }
    // The pen's bevelled joins leave out the two corner pixels on the left.
    painter.fillRect(QRect(r.left() + 1, r.top(), r.width() - 1, 2), kSelectionFrame);
    painter.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 1, 2), kSelectionFrame);
    // Stops a row short at both ends, or it would fill the left corner pixels the bands above
    // leave out.
    painter.fillRect(QRect(r.left(), r.top() + 1, 2, r.height() - 2), kSelectionFrame);
    painter.fillRect(QRect(r.right() - 1, r.top() + 2, 2, r.height() - 4), kSelectionFrame);
}

}  // namespace ravo
