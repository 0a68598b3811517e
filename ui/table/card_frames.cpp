#include "ui/table/card_frames.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace ravo {

namespace {
const QColor kSlotFrame(160, 200, 160);
const QColor kSelectionFrame(255, 215, 0);
}  // namespace

void drawSlotFrame(QPainter& painter, const QRect& r, qreal devicePixelRatio)
{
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

void drawSelectionFrame(QPainter& painter, const QRect& r, qreal devicePixelRatio)
{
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
    painter.fillRect(QRect(r.left(), r.top() + 1, 2, r.height() - 2), kSelectionFrame);
    painter.fillRect(QRect(r.right() - 1, r.top() + 2, 2, r.height() - 4), kSelectionFrame);
}

}  // namespace ravo
