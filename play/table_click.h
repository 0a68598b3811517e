#pragma once

#include "play/outcome.h"
#include "table/table_model.h"
#include "targets/hits.h"

namespace ravo {

// The one way into the rules: whatever reached a place of the table (the
// mouse, the keyboard, a screen reader, the solver's replay) hands over the
// hit, and the card or place handler it names answers. A hit on nothing
// changes nothing.
Outcome onTableClick(TableModel& m, const Hit& hit);

}  // namespace ravo
