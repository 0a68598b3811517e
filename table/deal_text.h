#pragma once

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

// A deal text read back, or what is wrong with it: the first offending
// number, counted from 1, as it was written.
struct ParsedDeal {
    CardGrid<std::int16_t> deck;  // aces 0; all 0 when refused
    DealTextError error = DealTextError::None;
    int numbers = 0;        // how many pieces the commas make
    int position = 0;       // the offending piece; 0 for a wrong count
    std::string piece;      // its text without the blanks around it
    int firstPosition = 0;  // for a repeat: the earlier piece giving the same slot
    bool ok() const { return error == DealTextError::None; }
};

// Reads a deal text back, accepting only a real deal: 48 numbers, every slot
// once. Blanks around a number are allowed, and so are leading zeros and a
// carriage return after it (left by a CR LF line end).
ParsedDeal parseDealText(const std::string& text);

}  // namespace ravo
