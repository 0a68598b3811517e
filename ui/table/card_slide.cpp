/*
 * Moves cards across a view on a timer and lands them early when input arrives. start() records
 * the flights, installs an application-wide event filter and starts the timer; each tick runs
 * frame(), which places the cards by elapsed time and invalidates what changed; finish() takes it
 * all down. A non-empty flights_ is what marks a slide as running, so the filter must be installed
 * and removed in step with it.
 */
#include "ui/table/card_slide.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ravo {

namespace {

// Only the position is interpolated; the size stays that of `from` throughout.
QRect between(const QRect& from, const QRect& to, qreal progress)
{
    const QPoint delta = to.topLeft() - from.topLeft();
    return from.translated(qRound(delta.x() * progress), qRound(delta.y() * progress));
}

bool landsTheCards(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
    case QEvent::WindowBlocked:
    case QEvent::Close:
    case QEvent::Hide: return true;
    default: return false;
    }
}

}  // namespace

CardSlide::CardSlide(QWidget& view) : view_(view) { elapsed_.start(); }

CardSlide::~CardSlide()
{
    if (sliding()) qApp->removeEventFilter(this);
}

void CardSlide::setOn(bool on)
{
    if (!on) finish();
    on_ = on;
}

qint64 CardSlide::now() const { return clock_ ? clock_() : elapsed_.elapsed(); }

void CardSlide::start(std::vector<Flight> flights)
{
    // Taken before any return, so a drag's end place serves one step only, and before finish(),
    // which would clear it.
    const QRect carried = std::exchange(carried_, QRect());
    flights.erase(std::remove_if(flights.begin(), flights.end(), [](const Flight& f) { return f.from == f.to; }),
                  flights.end());
    // A frame put on or taken off moves nothing: the cards in the air fly on.
    if (flights.empty()) return;
    // Lands the previous slide first, since replacing flights_ would leave its cards marked as
    // flying.
    finish();
    if (!on_) return;
    if (!carried.isNull()) {
        // The run lies in the hand as it lay on the table: move it as one.
        QRect run;
        for (const Flight& f : flights) run |= f.from;
        // One shift for the whole run keeps its spacing: a run starting at (100, 50) and carried
        // to (130, 90) moves each start by (30, 40).
        const QPoint by = carried.topLeft() - run.topLeft();
        for (Flight& f : flights) f.from.translate(by);
    }
    flights_ = std::move(flights);
    for (const Flight& f : flights_) {
        flying_[f.card] = true;
        now_[f.card] = f.from;
        view_.update(f.from);
    }
    startedAt_ = now();
    qApp->installEventFilter(this);
    timer_.start(kFrameMilliseconds, Qt::PreciseTimer, this);
}

QRegion CardSlide::frame()
{
    if (!sliding()) return {};
    const qint64 spent = now() - startedAt_;
    // Tested before the division below, so a duration of 0 lands at once instead of dividing by
    // zero.
    if (spent >= duration_) {
        QRegion landed;
        // Gathered before finish(), which empties flights_.
        for (const Flight& f : flights_) landed += now_[f.card] | f.to;
        finish();
        return landed;
    }
    static const QEasingCurve ease(QEasingCurve::OutCubic);
    // The cubic runs fast and then slows: 100 of 200 ms gives 0.875, so a card with 80 pixels to
    // go has covered 70.
    const qreal progress = ease.valueForProgress(static_cast<qreal>(spent) / duration_);
    QRegion changed;
    for (const Flight& f : flights_) {
        const QRect next = between(f.from, f.to, progress);
        // Late in the slide rounding often yields the same pixel again, and then nothing needs
        // repainting.
        if (next == now_[f.card]) continue;
        changed += now_[f.card];
        changed += next;
        now_[f.card] = next;
    }
    if (!changed.isEmpty()) view_.update(changed);
    return changed;
}

void CardSlide::finish()
{
    // Done before the check, so a carried place is forgotten even when nothing slides.
    carried_ = QRect();
    if (!sliding()) return;
    timer_.stop();
    qApp->removeEventFilter(this);
    for (const Flight& f : flights_) {
        // Both places need painting: the one the card leaves and the one it rests in. update()
        // only schedules this, so the flag below is already cleared when the view paints.
        view_.update(now_[f.card]);
        view_.update(f.to);
        flying_[f.card] = false;
    }
    flights_.clear();
}

void CardSlide::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) return QObject::timerEvent(event);
    frame();
}

bool CardSlide::eventFilter(QObject* watched, QEvent* event)
{
    if (landsTheCards(event->type())) {
        // A hidden or closed widget of another window says nothing of ours.
        const bool ours = event->type() == QEvent::Close || event->type() == QEvent::Hide
                              ? watched == view_.window()
                              : true;
        if (ours) finish();
    }
    // The event is passed on, not swallowed, so the click or key that landed the cards still
    // reaches its target.
    return QObject::eventFilter(watched, event);
}

}  // namespace ravo
