/*
 * Turns deal numbers into grouped text and back, and makes new ones from the clock. What
 * formatDealNumber writes for a number in range, parseDealNumber reads back as the same number.
 */
#include "table/deal_number.h"

#include <chrono>


namespace ravo {

namespace {
bool isGap(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<DealNumber> parseDealNumber(std::string_view text)
{
    while (!text.empty() && isGap(text.front())) text.remove_prefix(1);
    while (!text.empty() && isGap(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Trimming leaves a digit or a refused character in front, so i is at least 1 here and
        // text[i - 1] exists.
        if (c == ' ') {
            // One space between groups of digits, as the number is shown.
            if (i + 1 >= text.size() || !isDigit(text[i + 1]) || !isDigit(text[i - 1])) return std::nullopt;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so value cannot overflow 64 bits; the count also refuses long
        // zero padding such as 00000000001.
        if (++digits > 10 || value > kLastDealNumber) return std::nullopt;
    }
    if (value < kFirstDealNumber) return std::nullopt;
    return static_cast<DealNumber>(value);
}

std::string formatDealNumber(DealNumber number)
{
    const std::string digits = std::to_string(number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 48975 the space comes before i = 2, where three digits are left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

DealNumber dealNumberFromClock()
{
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // splitmix64's finaliser: neighbouring instants give unrelated numbers.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    // The remainder is at most 4 294 967 294, so adding 1 stays in range and never gives 0.
    return static_cast<DealNumber>(kFirstDealNumber + x % kLastDealNumber);
}

}  // namespace ravo
