#pragma once

#include "table/table_model.h"

namespace ravo {

// Slot that the ordered layout shown before the first deal gives a dealt card.
int designSlot(CardId card);

// Records the table as the window is built: the ordered layout, no frames,
// nothing selected yet, no deal made.
void start(TableModel& model);

}  // namespace ravo
