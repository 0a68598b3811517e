#pragma once

#include <optional>
#include <string>

#include "table/table_model.h"

namespace ravo {

// The deal as text: the 48 slots in deal order, each a blank and its digits,
// joined by commas (" 5, 48, 17, ...").
std::string formatDealText(const CardGrid<std::int16_t>& deck);

enum class DealTextError {
    None,
    WrongCount,      // not exactly 48 numbers
    NotANumber,      // a piece holds something other than blanks and digits
    OutOfRange,      // a number outside 1..48
    Repeated,        // a slot given to two cards
};

struct ParsedDeal {
    CardGrid<std::int16_t> deck;  // aces 0
    DealTextError error = DealTextError::None;
    bool ok() const { return error == DealTextError::None; }
};

// Reads a deal text back, accepting only a real deal: 48 numbers, every slot
// once. Blanks around a number are allowed.
ParsedDeal parseDealText(const std::string& text);

}  // namespace ravo
