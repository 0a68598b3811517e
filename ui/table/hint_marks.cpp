#include "ui/table/hint_marks.h"

#include <QPainter>
#include <QPolygonF>

#include "table/places.h"
#include "ui/table/table_pixels.h"

namespace ravo {

namespace {
constexpr int kOutside = 4;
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

namespace {
// A solid frame just outside the card, cyan outside blue, and a filled
// triangle in its top right corner, where the
// card's picture leaves the face blank, blue edged with cyan.
void paintSource(QPainter& painter, const QRect& card)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kHintInner, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(hintMarkArea(card)).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(kHintOuter, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(card).adjusted(-1, -1, 1, 1));
    const QPointF corner = QPointF(card.right() + 1, card.top());
    const QPolygonF triangle{corner, corner - QPointF(kHintCorner, 0), corner + QPointF(0, kHintCorner)};
    painter.setPen(QPen(kHintInner, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(kHintOuter);
    painter.drawPolygon(triangle);
}

// Only an outline, dashed blue and cyan in turn, so that every stretch of it
// shows on felt and on a face alike; the card itself stays uncovered.
void paintDestination(QPainter& painter, const QRect& card)
{
    const QRectF outline = QRectF(hintMarkArea(card)).adjusted(2, 2, -2, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kHintOuter, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(outline);
    // A dash pattern counts in pen widths: dashes and gaps of 2 pixels.
    QPen dashes(kHintInner, 4, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({0.5, 0.5});
    painter.setPen(dashes);
    painter.drawRect(outline);
}
}  // namespace

void paintHintMarks(QPainter& painter, const QRegion& exposed, const std::vector<QRect>& cards)
{
    painter.save();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const QRect& card = cards[k];
        if (!exposed.intersects(hintMarkArea(card))) continue;
        if (k == 0)
            paintSource(painter, card);
        else
            paintDestination(painter, card);
    }
    painter.restore();
}

}  // namespace ravo
