#include "ui/table/table_drag.h"

#include <QApplication>
#include <QPainter>

#include "play/stacks.h"
#include "ui/table/card_pictures.h"
#include "ui/table/table_pixels.h"

namespace ravo {

namespace {
constexpr int kStrip = toPixels(geo::kStackOffset);  // how much of a card under another shows
}  // namespace

void TableDrag::pressed(const Hit& hit, QPoint at)
{
    cancel();
    const CardId card = model_.selected();
    if (hit.kind != Hit::Kind::Card || model_.selState != kCardSelected || !(hit.card == card) || !model_.framed[card])
        return;
    armed_ = true;
    pressed_ = hit;
    from_ = at_ = at;
    grab_ = at - scale_.cardAt(model_.left(card), model_.top(card)).topLeft();
    // A card lying on others takes its run along onto a card: the run shows
    // above it as the strips it would leave.
    std::vector<int> ranks{card.col};
    if (geo::isStackedTop(model_.top(card))) ranks = runFromFrontToBase(model_, card);
    for (auto r = ranks.rbegin(); r != ranks.rend(); ++r) run_.push_back(CardId{card.row, *r});
}

bool TableDrag::moved(QPoint at)
{
    if (!armed_) return false;
    if (!carrying_ && (at - from_).manhattanLength() < QApplication::startDragDistance()) return false;
    // The selection may have gone under the pointer (a new deal by key).
    if (model_.selState != kCardSelected || !(model_.selected() == pressed_.card)) {
        cancel();
        return true;
    }
    carrying_ = true;
    at_ = at;
    return true;
}

Hit TableDrag::released(QPoint at, const QRect& table)
{
    const bool wasCarrying = carrying_;
    const Hit pressed = pressed_;
    cancel();
    if (!wasCarrying || !table.contains(at)) return Hit{};
    const Hit hit = scale_.hitAt(model_, at);
    return hit == pressed ? Hit{} : hit;
}

void TableDrag::cancel()
{
    armed_ = carrying_ = false;
    pressed_ = Hit{};
    run_.clear();
}

QRect TableDrag::frontRect() const { return QRect(at_ - grab_, scale_.cardSize()); }

QRect TableDrag::area() const
{
    if (!carrying_) return {};
    const QRect front = frontRect();
    const int above = scale_.length(kStrip) * static_cast<int>(run_.size() - 1);
    return front.adjusted(0, -above, 0, 0);
}

void TableDrag::paint(QPainter& painter, CardPictures& pictures, qreal devicePixelRatio) const
{
    if (!carrying_) return;
    const QRect front = frontRect();
    const int n = static_cast<int>(run_.size());
    for (int k = 0; k < n; ++k) {
        const QPoint at = front.topLeft() - QPoint(0, scale_.length(kStrip) * (n - 1 - k));
        painter.drawPixmap(at, pictures.card(run_[static_cast<std::size_t>(k)], devicePixelRatio, front.size()));
    }
}

}  // namespace ravo
