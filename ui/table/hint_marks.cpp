#include "ui/table/hint_marks.h"

#include <QPainter>

#include "table/places.h"
#include "ui/table/table_pixels.h"

namespace ravo {

namespace {
constexpr int kOutside = 3;
}

std::vector<QRect> hintMarkRects(const TableModel& model, const solver::Move& move)
{
    std::vector<QRect> rects{cardRect(model.left(move.first), model.top(move.first))};
    const Hit& to = move.second;
    if (to.kind == Hit::Kind::Card) rects.push_back(cardRect(model.left(to.card), model.top(to.card)));
    if (to.kind == Hit::Kind::Place) {
        const Place& place = placeNumber(to.place);
        rects.push_back(cardRect(place.left, place.top));
    }
    return rects;
}

QRect hintMarkArea(const QRect& card) { return card.adjusted(-kOutside, -kOutside, kOutside, kOutside); }

void paintHintMarks(QPainter& painter, const QRegion& exposed, const std::vector<QRect>& cards)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const QRect& card : cards) {
        const QRect area = hintMarkArea(card);
        if (!exposed.intersects(area)) continue;
        // Solid outside the card, dashed on its edge: a double frame that
        // reads on the green felt and on a white card face alike.
        painter.setPen(QPen(kHintOuter, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(kHintInner, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawRect(QRectF(card).adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

}  // namespace ravo
