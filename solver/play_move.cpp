/*
 * Turns a move into two table clicks, dropping the second when the first selects nothing.
 */
#include "solver/play_move.h"

#include "play/table_click.h"

namespace ravo::solver {

Outcome playMove(TableModel& model, const Move& move)
{
    onTableClick(model, Hit::onCard(move.first));
    if (model.selState != kCardSelected) return Outcome{};
    return onTableClick(model, move.second);
}

}  // namespace ravo::solver
