#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/deal_text.h"

namespace ravo::solver {

// A save.txt line holds the deal, ", ", the name and ", ". The deal part is
// everything before the line's 48th comma; a line with fewer commas is taken
// whole as a deal.
std::string dealPartOf(const std::string& line);

// The name of a save.txt line: from the second character after the 48th
// comma up to the 49th comma (or the end); none when the line has fewer
// than 48 commas.
std::optional<std::string> savedName(const std::string& line);

// The deal part of the first line that bears this name.
std::optional<std::string> findSavedDeal(const std::vector<std::string>& lines, const std::string& name);

// What is wrong with a deal text that parseDealText refused, pointing at
// the first offending number.
struct DealProblem {
    DealTextError error = DealTextError::None;
    int numbers = 0;    // how many pieces the commas make
    int position = 0;   // 1-based number of the offending piece
    std::string piece;  // its text, without the blanks around it
};
DealProblem describeDealProblem(const std::string& dealText);

}  // namespace ravo::solver
