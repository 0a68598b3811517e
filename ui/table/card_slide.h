#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

#include "table/card_grid.h"

class QWidget;

namespace ravo {

// Moved cards travelling across the table: each slides, eased, from where
// it was drawn to where the model now has it. The model has changed already,
// so what a click hits and what the rules see is the table at rest; the
// slide only draws. Any click or key, a box opening or the window closing
// lands the cards at once, before the event is handled as usual, so that no
// input ever meets a card still in the air.
class CardSlide : public QObject {
public:
    struct Flight {
        CardId card;
        QRect from;
        QRect to;
    };
    // Milliseconds from any fixed start; a test or benchmark may set its own.
    using Clock = std::function<qint64()>;

    static constexpr int kDefaultMilliseconds = 200;
    static constexpr int kFrameMilliseconds = 16;

    explicit CardSlide(QWidget& view);
    ~CardSlide() override;

    void setOn(bool on);
    bool on() const { return on_; }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setDuration(int milliseconds) { duration_ = milliseconds; }

    // One step of play moved these cards; off, or with none, nothing slides.
    void start(std::vector<Flight> flights);
    // The next step's cards start from the pixels a drag carried them to.
    void carriedFrom(const QRect& area) { carried_ = area; }
    // Lands every card where it lies.
    void finish();
    // The frame due now: moves the cards and invalidates what they cover
    // before and after, and no more. Answers that region.
    QRegion frame();

    bool sliding() const { return !flights_.empty(); }
    bool flying(CardId card) const { return sliding() && flying_[card]; }
    // Where the card is drawn now (its place at rest when it is not flying).
    QRect drawnAt(CardId card, const QRect& atRest) const { return flying(card) ? now_[card] : atRest; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    qint64 now() const;

    QWidget& view_;
    bool on_ = false;
    int duration_ = kDefaultMilliseconds;
    Clock clock_;
    QElapsedTimer elapsed_;
    qint64 startedAt_ = 0;
    QBasicTimer timer_;
    QRect carried_;
    std::vector<Flight> flights_;
    CardGrid<bool> flying_{};
    CardGrid<QRect> now_{};
};

}  // namespace ravo
