/*
 * Runs one solver search at a time for the current table and passes on its answer. ask() gives
 * hints_ the table with its serial; the answer is posted through mail_ to done(), which drops it
 * if the serial has moved on.
 */
#include "ui/assists/hint_search.h"

#include <QApplication>
#include <utility>

#include "ui/assists/game_steps.h"

namespace ravo {

HintSearch::HintSearch(const GameSteps& steps, Answered answered)
    : steps_(steps),
      answered_(std::move(answered)),
      hints_([this](std::uint64_t serial, const solver::Hint& answer) {
          mail_.post([this, serial, answer] { done(serial, answer); });
      })
{
}

HintSearch::~HintSearch()
{
    // Override cursors stack, so the one set by ask() must be taken off here if no answer did it.
    if (searching_) QApplication::restoreOverrideCursor();
}

bool HintSearch::ask(Asked asked)
{
    if (searching_) return false;
    searching_ = true;
    asked_ = asked;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hints_.ask(steps_.serial(), steps_.table(), steps_.history());
    return true;
}

void HintSearch::tableLeft()
{
    if (!searching_) return;
    hints_.stop();
    endSearching();
}

void HintSearch::done(std::uint64_t serial, const solver::Hint& answer)
{
    // An answer on its way as the player left the table is for no table now.
    if (!searching_ || serial != steps_.serial()) return;
    // The search is ended first, so that answered_ runs without the wait cursor and may ask again.
    endSearching();
    answered_(asked_, answer);
}

void HintSearch::endSearching()
{
    searching_ = false;
    QApplication::restoreOverrideCursor();
}

}  // namespace ravo
