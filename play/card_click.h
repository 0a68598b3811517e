#pragma once

#include "play/outcome.h"
#include "table/table_model.h"

namespace ravo {

// The click handler of a card widget: an ace goes to perexod2, any other
// card to perexod1.
Outcome onCardClick(TableModel& m, CardId card);

// A click on a non-ace card of row r and column rr: selects it, or takes it
// as the destination of the selected card.
Outcome perexod1(TableModel& m, int r, int rr);

}  // namespace ravo
