#pragma once

#include <cstdint>
#include <vector>

#include "table/card_grid.h"

namespace ravo::testing {

// A deck's slots in deal order: what a scripted draw hands out to deal it.
inline std::vector<int> slotsOf(const CardGrid<std::int16_t>& deck)
{
    std::vector<int> order;
    forEachDealtCard([&](CardId c) { order.push_back(deck[c]); });
    return order;
}

}  // namespace ravo::testing
