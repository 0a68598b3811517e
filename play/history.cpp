/*
 * Keeps whole tables in a vector with at_ marking the current one: a move cuts off what lies past
 * at_ and appends, undo and redo only shift at_ and copy that table out.
 */
#include "play/history.h"

namespace ravo {

void History::begin(const TableModel& dealt)
{
    tables_.clear();
    tables_.push_back(Entry{dealt, false, 0, {}});
    at_ = 0;
}

void History::record(const TableModel& afterMove, bool won)
{
    if (!started()) return;
    // With four tables kept and at_ at 1, two stay and the new one becomes index 2.
    tables_.resize(at_ + 1);
    tables_.push_back(Entry{afterMove, won, 0, {}});
    ++at_;
}

void History::clear()
{
    tables_.clear();
    at_ = 0;
}

Outcome History::undo(TableModel& model, std::size_t steps)
{
    if (steps == 0 || steps > at_) return {};
    at_ -= steps;
    restore(model);
    return Outcome{Notice::None, true, false};
}

Outcome History::redo(TableModel& model)
{
    if (!canRedo()) return {};
    ++at_;
    restore(model);
    return Outcome{Notice::None, true, tables_[at_].won};
}

void History::restore(TableModel& model) const
{
    model = tables_[at_].table;
    dropSelection(model);
}

void dropSelection(TableModel& model)
{
    model.selState = kNothingSelected;
    model.framed.fill(false);
}

}  // namespace ravo
