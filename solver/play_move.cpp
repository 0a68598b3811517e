#include "solver/play_move.h"

#include "play/table_click.h"
#include "solver/click_points.h"

namespace ravo::solver {

Outcome playMove(TableModel& model, const Move& move)
{
    onTableClick(model, cardHit(move.first));
    if (model.selState != 2) return Outcome{};
    if (move.second.kind == Target::Kind::Card) return onTableClick(model, cardHit(move.second.card));
    return onTableClick(model, placeHit(move.second.place));
}

}  // namespace ravo::solver
