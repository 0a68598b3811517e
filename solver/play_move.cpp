#include "solver/play_move.h"

#include "play/card_click.h"
#include "play/place_click.h"

namespace ravo::solver {

Outcome playMove(TableModel& model, const Move& move)
{
    onCardClick(model, move.first);
    if (model.selState != 2) return Outcome{};
    if (move.second.kind == Target::Kind::Card) return onCardClick(model, move.second.card);
    return onPlaceClick(model, move.second.place);
}

}  // namespace ravo::solver
