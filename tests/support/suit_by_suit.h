#pragma once

#include <vector>

#include "table/card_grid.h"

namespace ravo::testing {

// A deal that plays out suit by suit: each suit's 2 to 6 run inwards from the
// left edge of its row, 7 to jack inwards from the right edge, and the queens
// and kings wait in the bottom row, each outermost when its turn comes.
// The order in deal order, as a scripted deal draws them.
inline std::vector<int> suitBySuitSlots()
{
    std::vector<int> order;
    for (int r = 1; r <= kSuitCount; ++r) {
        for (int c = 2; c <= 6; ++c) order.push_back(10 * (r - 1) + (c - 1));
        for (int c = 7; c <= 11; ++c) order.push_back(10 * (r - 1) + 10 - (c - 7));
        order.push_back(40 + r);  // the queen
        order.push_back(49 - r);  // the king
    }
    return order;
}

inline CardGrid<std::int16_t> suitBySuitDeck()
{
    const std::vector<int> order = suitBySuitSlots();
    CardGrid<std::int16_t> deck;
    forEachDealtCard([&](CardId card) { deck[card] = static_cast<std::int16_t>(order[dealIndex(card) - 1]); });
    return deck;
}

}  // namespace ravo::testing
