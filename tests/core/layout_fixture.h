#pragma once

#include <string>

#include "table/deal_text.h"

namespace ravo::testing {

// A real deal, different for every shift: card k of deal order on slot
// k + shift (wrapping round 48).
inline CardGrid<std::int16_t> rotatedDeck(int shift)
{
    CardGrid<std::int16_t> deck;
    for (int k = 1; k <= kDealtCardCount; ++k)
        deck[cardAtDealIndex(k)] = static_cast<std::int16_t>((k - 1 + shift) % kDealtCardCount + 1);
    return deck;
}

inline std::string rotatedDeal(int shift) { return formatDealText(rotatedDeck(shift)); }

}  // namespace ravo::testing
