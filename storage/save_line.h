#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ravo {

// The commas that frame the name: the deal text holds 47, so the 48th ends
// the deal and the 49th ends the name.
inline constexpr int kDealEndComma = 48;
inline constexpr int kNameEndComma = 49;

// One save.txt line without its line end: deal, ", ", name, ", ". A line
// break inside the name becomes a blank, so that one save stays one line.
std::string makeSaveLine(const std::string& dealText, const std::string& name);

// Entry i (1 to 49) is the position, counted from 1, of the line's i-th
// comma, or 0 when the line has fewer; entry 0 is unused.
using CommaPositions = std::array<int, kNameEndComma + 1>;
CommaPositions commaPositions(std::string_view line);

struct SaveLineParts {
    std::string deal;  // everything before the 48th comma
    std::string name;  // from the 2nd character after the 48th comma up to the 49th
};

// Cuts a line by its comma positions alone; a name holding a comma thus
// comes out up to its first comma. Nullopt for a line that cannot be cut:
// fewer than 49 commas, or the 48th and 49th less than two characters apart.
std::optional<SaveLineParts> splitSaveLine(std::string_view line);

// The deal a piece of text names: the deal part of a saved line, or else the
// whole text, taken as a deal text.
std::string dealPartOf(const std::string& text);

}  // namespace ravo
