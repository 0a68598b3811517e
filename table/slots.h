#pragma once

#include "table/geometry.h"

namespace ravo {

inline constexpr int kSlotCount = 48;

// Top and Left of a deal slot; any number that is not a slot gives 0,
// which puts the card in the table's top-left corner.
Twips ztop1(int nomkart);
Twips zleft1(int nomkart);

}  // namespace ravo
