#include "ui/table/table_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "table/places.h"
#include "ui/table/card_frames.h"
#include "ui/table/hint_marks.h"
#include "ui/table/table_pixels.h"
#include "ui/toolkit/paint_ratio.h"

namespace ravo {

namespace {
const QColor kTable(0, 96, 0);
}  // namespace

TableView::TableView(const TableModel& model, QWidget* parent) : QWidget(parent), model_(model), laid_(layOut()), focus_(model), drag_(model)
{
    setObjectName("table");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(tablePixelSize());
    resize(tablePixelSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TableView::sizeHint() const { return tablePixelSize(); }

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A slide in flight was measured at the old size.
    slide_.finish();
    scale_ = TableScale::fitting(size());
    focus_.setScale(scale_);
    drag_.cancel();
    drag_.setScale(scale_);
    laid_ = layOut();
    update();
    repaintRing();
}

void TableView::setFourColours(bool on)
{
    if (on == pictures_.fourColours()) return;
    pictures_.setFourColours(on);
    update();
}

CardGrid<TableView::LaidCard> TableView::layOut() const
{
    CardGrid<LaidCard> cards;
    forEachCard([&](CardId card) {
        cards[card] = LaidCard{scale_.cardAt(model_.left(card), model_.top(card)), model_.stacking[card],
                               model_.framed[card]};
    });
    return cards;
}

QRegion TableView::tableChanged()
{
    const CardGrid<LaidCard> now = layOut();
    QRegion changed;
    std::vector<CardSlide::Flight> flights;
    // A card brought forward without moving still changes what covers what.
    forEachCard([&](CardId card) {
        if (now[card] == laid_[card]) return;
        changed += laid_[card].rect;
        changed += now[card].rect;
        if (now[card].rect != laid_[card].rect) flights.push_back({card, laid_[card].rect, now[card].rect});
    });
    laid_ = now;
    if (!changed.isEmpty()) update(changed);
    slide_.start(std::move(flights));
    repaintRing();
    emit laidOut(changed);
    return changed;
}

void TableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& exposed = event->region();
    paintFelt(painter, exposed);
    paintCards(painter, exposed);
    paintOverlays(painter, exposed);
}

namespace {
// A click exposes a card or two of the table: most rectangles miss the
// bounds already, which is far cheaper to ask than the region.
bool isExposed(const QRegion& exposed, const QRect& bounds, const QRect& r)
{
    return bounds.intersects(r) && exposed.intersects(r);
}
}  // namespace

void TableView::paintFelt(QPainter& painter, const QRegion& exposed)
{
    const qreal dpr = paintRatio(painter, *this);
    const QRect bounds = exposed.boundingRect();
    for (const QRect& r : exposed) painter.fillRect(r, kTable);

    for (const SlotFrame& frame : slotFrames()) {
        const QRect r = scale_.cardAt(frame.left, frame.top);
        if (isExposed(exposed, bounds, r)) drawSlotFrame(painter, r, dpr, scale_.factor());
    }
    for (const Place& place : places()) {
        const QRect r = scale_.cardAt(place.left, place.top);
        if (!isExposed(exposed, bounds, r)) continue;
        painter.drawPixmap(r.topLeft(), place.kind == PlaceKind::CentreCell ? pictures_.centreCell(dpr, r.size())
                                                                            : pictures_.freeCell(dpr, r.size()));
    }
}

void TableView::paintCards(QPainter& painter, const QRegion& exposed)
{
    const qreal dpr = paintRatio(painter, *this);
    std::array<CardId, kSuitCount * kRankCount> cards;
    std::size_t count = 0;
    const QRect bounds = exposed.boundingRect();
    const auto drawnAt = [&](CardId card) {
        return slide_.drawnAt(card, scale_.cardAt(model_.left(card), model_.top(card)));
    };
    forEachCard([&](CardId card) {
        if (isExposed(exposed, bounds, drawnAt(card))) cards[count++] = card;
    });
    // Cards in the air pass over the others.
    std::sort(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(count), [&](CardId a, CardId b) {
        if (slide_.flying(a) != slide_.flying(b)) return slide_.flying(b);
        return model_.stacking[a] < model_.stacking[b];
    });
    for (std::size_t k = 0; k < count; ++k) {
        const CardId card = cards[k];
        const QRect r = drawnAt(card);
        painter.drawPixmap(r.topLeft(), pictures_.card(card, dpr, r.size()));
        if (model_.framed[card]) drawSelectionFrame(painter, r, dpr, scale_.factor());
    }
}

// Marks that lie over the cards go here, each within the rectangles it
// invalidated itself.
void TableView::paintOverlays(QPainter& painter, const QRegion& exposed)
{
    focus_.paintRing(painter);
    std::vector<QRect> marks;
    for (const QRect& r : hintMarks_) marks.push_back(scale_.rect(r));
    paintHintMarks(painter, exposed, marks);
    drag_.paint(painter, pictures_, paintRatio(painter, *this));
}

void TableView::setHintMarks(std::vector<QRect> cards)
{
    for (const QRect& r : hintMarks_) update(hintMarkArea(scale_.rect(r)));
    hintMarks_ = std::move(cards);
    for (const QRect& r : hintMarks_) update(hintMarkArea(scale_.rect(r)));
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    // Any button is the mouse in use, the right one for the menu too.
    showRing(false);
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    const Hit hit = scale_.hitAt(model_, p);
    // The keys go on from where the mouse last played.
    focus_.moveToClicked(hit);
    click(hit);
    drag_.pressed(hit, p);
}

void TableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QRect before = drag_.area();
    if (!drag_.moved(event->position().toPoint())) return;
    update(before);
    update(drag_.area());
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QRect before = drag_.area();
    const Hit hit = drag_.released(event->position().toPoint(), rect());
    update(before);
    if (hit.kind == Hit::Kind::Nothing) return;
    focus_.moveToClicked(hit);
    slide_.carriedFrom(before);
    click(hit);
    slide_.carriedFrom({});
}

void TableView::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts with modifiers belong to the menus and the assists.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: moveRing(FocusMove::Left); break;
    case Qt::Key_Right: moveRing(FocusMove::Right); break;
    case Qt::Key_Up: moveRing(FocusMove::Up); break;
    case Qt::Key_Down: moveRing(FocusMove::Down); break;
    case Qt::Key_Home: moveRing(FocusMove::Home); break;
    case Qt::Key_End: moveRing(FocusMove::End); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showRing(true);
        click(focus_.hit());
        break;
    case Qt::Key_Escape:
        // As a second click on the selected card.
        showRing(true);
        if (model_.selState == kCardSelected) click(Hit::onCard(model_.selected()));
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// Not QWidget's own handlers: they repaint the whole table, and only the ring changes.
void TableView::focusInEvent(QFocusEvent*) { repaintRing(); }

void TableView::focusOutEvent(QFocusEvent*) { repaintRing(); }

void TableView::click(const Hit& hit)
{
    if (!onClick) return;
    onClick(hit);
    repaintRing();
}

void TableView::moveRing(FocusMove step)
{
    if (focus_.shown()) focus_.move(step);
    focus_.setShown(true);
    repaintRing();
}

void TableView::showRing(bool shown)
{
    focus_.setShown(shown);
    repaintRing();
}

// The ring's old place is repainted too: the table may have moved under it.
void TableView::repaintRing()
{
    update(ringDrawn_);
    ringDrawn_ = focus_.ringRect();
    update(ringDrawn_);
    emit ringChanged();
}

void TableView::setLanguage(Language language)
{
    if (language == language_) return;
    language_ = language;
    emit languageChanged();
}

QString TableView::announcement() const
{
    if (unsaid_) {
        announcement_ = unsaid_();
        unsaid_ = nullptr;
    }
    return announcement_;
}

void TableView::announce(const QString& words)
{
    announce([words] { return words; });
}

void TableView::announce(std::function<QString()> words)
{
    unsaid_ = std::move(words);
    // Only a reader's side of the table listens, and it exists only once a
    // reader has asked for it.
    emit announced();
}

void TableView::press(const Hit& hit)
{
    // A reader can press while a box waits for its answer; a click could not.
    if (QApplication::activeModalWidget()) return;
    focus_.moveTo(hit);
    click(hit);
}

void TableView::ringTo(const Hit& hit)
{
    focus_.moveTo(hit);
    focus_.setShown(true);
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    repaintRing();
}

}  // namespace ravo
