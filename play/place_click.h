#pragma once

#include "play/outcome.h"
#include "table/table_model.h"

namespace ravo {

// The click handler of place image ImageN (1..11): the selected card, or the
// stack it heads, goes into the free cell; the centre cell takes it alone.
Outcome onPlaceClick(TableModel& m, int number);

}  // namespace ravo
