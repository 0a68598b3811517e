#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ravo {

// A random deal is named by the number its draw is seeded with, so that a
// player can replay it or tell a friend: deal N is the same deal in the
// game and in ravo-solve --seed N.
using DealNumber = std::uint32_t;
inline constexpr DealNumber kFirstDealNumber = 1;
inline constexpr DealNumber kLastDealNumber = 4'294'967'295U;

// "48975", "48 975" or " 48 975 " (as the menu shows it); nothing else, and
// nothing outside 1 .. 4 294 967 295.
std::optional<DealNumber> parseDealNumber(std::string_view text);

// Digits in groups of three: "48 975", "4 294 967 295".
std::string formatDealNumber(DealNumber number);

// A number drawn from the clock, for New game.
DealNumber dealNumberFromClock();

}  // namespace ravo
