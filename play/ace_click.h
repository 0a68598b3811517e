#pragma once

#include "play/outcome.h"
#include "table/table_model.h"

namespace ravo {

// A click on the ace of row r (rr is always 1): the selected 2 of that suit,
// with its stack, starts the foundation.
Outcome perexod2(TableModel& m, int r, int rr);

}  // namespace ravo
