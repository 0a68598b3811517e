#pragma once

#include <string>

#include "table/table_model.h"

namespace ravo {

// The deal as text: the 48 slots in deal order, each a blank and its digits,
// joined by commas (" 5, 48, 17, ...").
std::string formatDealText(const CardGrid<std::int16_t>& deck);

}  // namespace ravo
