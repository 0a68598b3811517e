#pragma once

#include "table/table_model.h"

namespace ravo {

// True when every king lies on its foundation; records kingOut per suit.
bool konec(TableModel& m);

}  // namespace ravo
