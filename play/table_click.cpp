/*
 * Picks the handler by the kind of hit and returns its Outcome unchanged; a hit on nothing gives
 * the default Outcome.
 */
#include "play/table_click.h"

#include "play/card_click.h"
#include "play/place_click.h"

namespace ravo {

Outcome onTableClick(TableModel& m, const Hit& hit)
{
    switch (hit.kind) {
    case Hit::Kind::Card: return onCardClick(m, hit.card);
    case Hit::Kind::Place: return onPlaceClick(m, hit.place);
    case Hit::Kind::Nothing: break;
    }
    return {};
}

}  // namespace ravo
