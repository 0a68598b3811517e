#include "ui/assists/paced_moves.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ravo {

namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

}  // namespace

PacedMoves::PacedMoves(QWidget& window, const TableModel& model, Click click)
    : window_(window), model_(model), click_(std::move(click))
{
}

PacedMoves::~PacedMoves()
{
    if (running_) qApp->removeEventFilter(this);
}

void PacedMoves::start(std::vector<solver::Move> line, record::Mover mover, int pace)
{
    if (running_) return;
    line_ = std::move(line);
    mover_ = mover;
    pace_ = std::max(pace, 2);
    next_ = 0;
    selected_ = false;
    stopping_ = false;
    if (line_.empty()) {
        if (ended) ended();
        return;
    }
    running_ = true;
    qApp->installEventFilter(this);
    // The first card is framed at once: the player sees the demo begin.
    timer_.start(0, Qt::PreciseTimer, this);
}

void PacedMoves::stop()
{
    if (!running_) return;
    if (!selected_) {
        end();
        return;
    }
    // The card is framed: its move is played at once, then nothing more.
    stopping_ = true;
    timer_.start(0, Qt::PreciseTimer, this);
}

void PacedMoves::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) return QObject::timerEvent(event);
    timer_.stop();
    step();
}

void PacedMoves::step()
{
    if (!running_) return;
    // A box of the window's own (a refusal, the victory) is answered first.
    if (QApplication::activeModalWidget()) {
        timer_.start(pace_ / 2, Qt::PreciseTimer, this);
        return;
    }
    const solver::Move& move = line_[next_];
    if (!selected_) {
        clickNow(Hit::onCard(move.first));
        if (model_.selState != kCardSelected || model_.selected() != move.first) {
            // The table is not the one the line was made for.
            end();
            return;
        }
        selected_ = true;
        timer_.start(pace_ / 2, Qt::PreciseTimer, this);
        return;
    }
    selected_ = false;
    ++next_;
    const bool last = next_ == line_.size() || stopping_;
    if (!last) {
        clickNow(move.second);
        timer_.start(pace_ - pace_ / 2, Qt::PreciseTimer, this);
        return;
    }
    // The line is over before its last click: that click may open the
    // victory window, whose keys are no longer the line's to stop, or start
    // the next line (the rest, once forced, finishing by itself).
    const solver::Move lastMove = move;
    timer_.stop();
    qApp->removeEventFilter(this);
    running_ = false;
    stopping_ = false;
    clickNow(lastMove.second);
    if (!running_ && ended) ended();
}

void PacedMoves::clickNow(const Hit& hit)
{
    inClick_ = true;
    click_(hit);
    inClick_ = false;
}

void PacedMoves::end()
{
    timer_.stop();
    if (running_) qApp->removeEventFilter(this);
    running_ = false;
    stopping_ = false;
    selected_ = false;
    if (ended) ended();
}

bool PacedMoves::eventFilter(QObject* watched, QEvent* event)
{
    bool stops = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut: stops = true; break;
    case QEvent::KeyPress: stops = !isModifier(static_cast<QKeyEvent*>(event)->key()); break;
    default: break;
    }
    // Only the window's own input: a box over it has its own keys. A
    // shortcut goes to its action or shortcut object, not to a widget.
    const bool ours = watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() == &window_
                                              : QApplication::activeWindow() == &window_;
    if (!stops || !ours) return QObject::eventFilter(watched, event);
    if (!stopping_) stop();
    return true;
}

}  // namespace ravo
