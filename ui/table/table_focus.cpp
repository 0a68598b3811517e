#include "ui/table/table_focus.h"

#include <QPainter>
#include <QPen>

#include "table/places.h"
#include "targets/click_points.h"
#include "ui/table/table_pixels.h"

namespace ravo {

namespace {
constexpr int kRingGap = 3;      // pixels between the card's edge and the ring's middle
constexpr int kRingHalfPen = 2;  // half the black pen, as much as the white dashes
}  // namespace

bool TableFocus::tableMoved() const
{
    return !known_ || stale_ || seenLeft_ != model_.cardLeft || seenTop_ != model_.cardTop ||
           seenStacking_ != model_.stacking;
}

const FocusRows& TableFocus::rows()
{
    if (tableMoved()) {
        // A new deal is a new table: the ring starts again at its top left.
        const bool newDeal = !known_ || seenDeck_ != model_.deck;
        rows_ = focusRows(model_);
        seenLeft_ = model_.cardLeft;
        seenTop_ = model_.cardTop;
        seenStacking_ = model_.stacking;
        seenDeck_ = model_.deck;
        known_ = true;
        stale_ = false;
        ring_ = newDeal && !rows_.empty() ? rows_.front().front().hit : focusKept(rows_, ring_, ringLeft_, ringTop_);
        current();
    }
    return rows_;
}

const FocusTarget* TableFocus::current()
{
    const FocusTarget* target = findTarget(rows(), ring_);
    if (target) {
        ringLeft_ = target->left;
        ringTop_ = target->top;
    }
    return target;
}

void TableFocus::move(FocusMove step)
{
    ring_ = focusStep(rows(), ring_, step);
    current();
}

void TableFocus::moveTo(const Hit& hit) { putRing(hit, tableMoved() && pointReaching(model_, hit)); }

void TableFocus::moveToClicked(const Hit& hit) { putRing(hit, hit.kind != Hit::Kind::Nothing); }

void TableFocus::putRing(const Hit& hit, bool clickReaches)
{
    // What the rows would say of a target a click reaches, without them: it
    // is one, and it lies where its card or place lies. Working them out
    // later keeps the ring there, as they are kept for a table that moved.
    if (clickReaches && tableMoved()) {
        ring_ = hit;
        const bool card = hit.kind == Hit::Kind::Card;
        ringLeft_ = card ? model_.left(hit.card) : placeNumber(hit.place).left;
        ringTop_ = card ? model_.top(hit.card) : placeNumber(hit.place).top;
        // A new deal is judged from the table the ring was put on.
        seenDeck_ = model_.deck;
        known_ = true;
        stale_ = true;
        return;
    }
    if (findTarget(rows(), hit)) ring_ = hit;
    current();
}

QRect TableFocus::pixelRect(const FocusTarget& t)
{
    return QRect(toPixels(t.visibleLeft), toPixels(t.visibleTop), toPixels(t.visibleWidth), toPixels(t.visibleHeight));
}

QRect TableFocus::ringRect()
{
    const FocusTarget* target = shown_ ? current() : nullptr;
    if (!target) return {};
    const int outside = scale_.length(kRingGap) + scale_.length(kRingHalfPen);
    return scale_.rect(pixelRect(*target)).adjusted(-outside, -outside, outside, outside);
}

// Black under white dashes: one of the two shows on the green table, on a
// white card face and beside the gold selection frame alike.
void TableFocus::paintRing(QPainter& painter)
{
    const FocusTarget* target = shown_ ? current() : nullptr;
    if (!target) return;
    const int gap = scale_.length(kRingGap);
    const int pen = scale_.length(kRingHalfPen);
    const QRectF ring = QRectF(scale_.rect(pixelRect(*target))).adjusted(-gap, -gap, gap, gap);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2 * pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring);
    QPen dashes(Qt::white, pen, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({3, 2});
    painter.setPen(dashes);
    painter.drawRect(ring);
    painter.restore();
}

}  // namespace ravo
