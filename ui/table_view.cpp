/*
 * Paints a card table from a model it only reads, and turns left clicks into hits. Each paint
 * redraws the whole widget from the model's present state, back to front: felt, slot frames, place
 * images, then cards by stacking. Model positions are in twips: painting divides by kPx and a
 * click multiplies by it, so both must use the same factor. The model is held by reference and
 * must outlive the view.
 */
#include "ui/table_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "table/places.h"

namespace ravo {

namespace {
constexpr int kPx = geo::kTwipsPerPixel;
const QColor kTable(0, 96, 0);
const QColor kSlotFrame(160, 200, 160);
const QColor kSelectionFrame(255, 215, 0);

QRect cardRect(int leftTwips, int topTwips)
{
    return QRect(leftTwips / kPx, topTwips / kPx, geo::kCardWidth / kPx, geo::kCardHeight / kPx);
}
}  // namespace

TableView::TableView(const TableModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setObjectName("table");
    setFixedSize(geo::kClientWidth / kPx, geo::kClientHeight / kPx);
    // Qt no longer clears the background first, so paintEvent must cover every pixel itself; its
    // opening fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint TableView::pixelOf(int leftTwips, int topTwips) { return cardRect(leftTwips, topTwips).center(); }

void TableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal dpr = devicePixelRatioF();
    painter.fillRect(rect(), kTable);

    painter.setPen(QPen(kSlotFrame, 1));
    // A one pixel pen draws one pixel beyond a QRect's width and height, so the outline is shrunk
    // to stay within the card's area.
    for (const SlotFrame& frame : slotFrames()) painter.drawRect(cardRect(frame.left, frame.top).adjusted(0, 0, -1, -1));

    for (const Place& place : places()) {
        const QPixmap picture = place.kind == PlaceKind::CentreCell ? pictures_.centreCell(dpr) : pictures_.freeCell(dpr);
        painter.drawPixmap(cardRect(place.left, place.top).topLeft(), picture);
    }

    std::vector<CardId> cards;
    forEachCard([&](CardId card) { cards.push_back(card); });
    std::sort(cards.begin(), cards.end(),
              [&](CardId a, CardId b) { return model_.stacking[a] < model_.stacking[b]; });
    for (CardId card : cards) {
        const QRect r = cardRect(model_.left(card), model_.top(card));
        painter.drawPixmap(r.topLeft(), pictures_.card(card, dpr));
        // Drawn straight after its own card, so cards stacked higher cover the frame too.
        if (model_.framed[card]) {
            painter.setPen(QPen(kSelectionFrame, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        }
    }
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !onClick) return;
    const QPoint p = event->position().toPoint();
    onClick(hitTest(model_, p.x() * kPx, p.y() * kPx));
}

}  // namespace ravo
