#include "solver/state_key.h"

namespace ravo::solver {

namespace {
constexpr int kUpperLines = 8;
constexpr int kLineCodes = 10;  // five distances from the ace column, two levels
constexpr std::uint8_t kNotInALine = 0xFF;

struct SpotCodes {
    std::array<std::uint8_t, 256> line{};    // upper half-line 0..7, or kNotInALine
    std::array<std::uint8_t, 256> inLine{};  // distance from the ace column * 2 + level
    std::array<std::uint8_t, 256> other{};   // the code of a spot outside the upper lines
};

// Spots outside the upper lines keep codes of their own after the line codes.
constexpr SpotCodes makeSpotCodes()
{
    SpotCodes codes;
    for (int s = 0; s < 256; ++s) {
        codes.line[s] = kNotInALine;
        codes.other[s] = 0x7F;  // off the table
    }
    constexpr int otherFirst = kUpperLines * kLineCodes;
    for (int s = 0; s < kSpotCount; ++s) {
        const Spot spot = static_cast<Spot>(s);
        const int column = spotColumn(spot);
        const int level = spotStacked(spot) ? 1 : 0;
        if (spotRow(spot) == kBottomGridRow) {
            codes.other[s] = static_cast<std::uint8_t>(otherFirst + column * 2 + level);
        } else if (column == kAceGridColumn) {
            codes.other[s] =
                static_cast<std::uint8_t>(otherFirst + geo::kGridColumns * 2 + (spotRow(spot) - 1) * 2 + level);
        } else {
            const bool right = column > kAceGridColumn;
            const int distance = right ? column - kAceGridColumn - 1 : kAceGridColumn - 1 - column;
            codes.line[s] = static_cast<std::uint8_t>((spotRow(spot) - 1) * 2 + (right ? 1 : 0));
            codes.inLine[s] = static_cast<std::uint8_t>(distance * 2 + level);
        }
    }
    return codes;
}

constexpr SpotCodes kCodes = makeSpotCodes();
}  // namespace

StateKey stateKey(const Position& p)
{
    std::array<int, kUpperLines> lowest;
    lowest.fill(kCards);
    for (int i = kCards - 1; i >= 0; --i) {
        const std::uint8_t line = kCodes.line[p.spot[i]];
        if (line != kNotInALine) lowest[line] = i;
    }
    // Order of the lines by their lowest card; empty lines are all alike.
    std::array<std::uint8_t, kUpperLines> base{};
    for (int line = 0; line < kUpperLines; ++line) {
        int before = 0;
        for (int other = 0; other < kUpperLines; ++other)
            before += lowest[other] < lowest[line] || (lowest[other] == lowest[line] && other < line);
        base[line] = static_cast<std::uint8_t>(before * kLineCodes);
    }

    StateKey key;
    for (int w = 0; w < 6; ++w) {
        std::uint64_t word = 0;
        for (int k = 7; k >= 0; --k) {
            const Spot s = p.spot[w * 8 + k];
            const std::uint8_t line = kCodes.line[s];
            const std::uint8_t code = line == kNotInALine ? kCodes.other[s] : base[line] + kCodes.inLine[s];
            word = (word << 8) | code;
        }
        key.words[w] = word;
    }
    return key;
}

std::size_t StateKeyHash::operator()(const StateKey& k) const
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t w : k.words) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<std::size_t>(h);
}

}  // namespace ravo::solver
