#pragma once

#include <QBasicTimer>
#include <QObject>
#include <cstddef>
#include <functional>
#include <vector>

#include "record/game_record.h"
#include "solver/moves.h"
#include "table/table_model.h"
#include "targets/hits.h"

class QWidget;

namespace ravo {

// Plays a line of moves on the table at a steady pace, each as the player
// would make it: the click that frames the card, half a beat later the
// click that moves it, through the same path as the player's clicks. Any
// click or key in the window, or stop(), ends it after the move under way,
// and that input does nothing else. Who is playing is known here while it
// plays: the window's record of each move asks mover().
class PacedMoves : public QObject {
public:
    using Click = std::function<void(const Hit&)>;

    PacedMoves(QWidget& window, const TableModel& model, Click click);
    ~PacedMoves() override;

    // Milliseconds from one move to the next.
    void start(std::vector<solver::Move> line, record::Mover mover, int pace);
    // The move under way is finished first: after stop() the table is one
    // that a whole number of the line's moves made.
    void stop();
    // The line is dropped at once, the move under way unfinished: for a
    // table that is no longer the line's.
    void abandon() { end(); }
    bool running() const { return running_; }
    // Inside one of the line's own clicks.
    bool inClick() const { return inClick_; }
    record::Mover lineMover() const { return mover_; }
    // Who makes the move being played now; the player otherwise.
    record::Mover mover() const { return inClick_ ? mover_ : record::Mover::Player; }

    // After the last move or a stop, once the table is at rest.
    std::function<void()> ended;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void step();
    void clickNow(const Hit& hit);
    void end();

    QWidget& window_;
    const TableModel& model_;
    Click click_;
    std::vector<solver::Move> line_;
    record::Mover mover_ = record::Mover::Player;
    int pace_ = 500;
    std::size_t next_ = 0;
    bool selected_ = false;  // the next move's card is framed, its second click due
    bool running_ = false;
    bool stopping_ = false;
    bool inClick_ = false;
    QBasicTimer timer_;
};

}  // namespace ravo
