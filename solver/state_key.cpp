#include "solver/state_key.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ravo::solver {

namespace {
constexpr int kUpperLines = 8;
constexpr int kLineDistances = 5;
constexpr std::uint8_t kNotInALine = kUpperLines;  // a ninth line, always ranked 0, for every other spot

// Codes of six bits: the first three say where a card lies without a spot.
constexpr std::uint8_t kOnFoundation = 0;
constexpr std::uint8_t kStackedTowardLower = 1;  // its base has a lower rank
constexpr std::uint8_t kStackedTowardHigher = 2;
constexpr std::uint8_t kFirstRowTopCode = 3;
constexpr std::uint8_t kOffTableCode = 63;

// Looked up, not branched on: the search names every position it meets.
struct SpotCodes {
    std::array<std::uint8_t, 256> line{};   // upper half-line 0..7, or kNotInALine
    std::array<std::uint8_t, 256> code{};   // the code, or within the line its distance from the ace column
    std::array<std::uint8_t, 256> stack{};  // a stacked spot off the foundations: named by its run
};

// Row tops outside the upper lines keep codes of their own after the line codes.
constexpr SpotCodes makeSpotCodes()
{
    SpotCodes codes;
    for (int s = 0; s < 256; ++s) {
        codes.line[s] = kNotInALine;
        codes.code[s] = kOffTableCode;
    }
    int other = kFirstRowTopCode + kUpperLines * kLineDistances;
    for (int s = 0; s < kSpotCount; s += 2) {
        const Spot spot = static_cast<Spot>(s);
        const int column = spotColumn(spot);
        if (spotRow(spot) == kBottomGridRow || column == kAceGridColumn) {
            codes.code[s] = static_cast<std::uint8_t>(other++);
        } else {
            const bool right = column > kAceGridColumn;
            const int distance = right ? column - kAceGridColumn - 1 : kAceGridColumn - 1 - column;
            codes.line[s] = codes.line[s + 1] = static_cast<std::uint8_t>((spotRow(spot) - 1) * 2 + (right ? 1 : 0));
            codes.code[s] = static_cast<std::uint8_t>(distance);
        }
        const Spot stacked = stackedSpot(spot);
        if (isFoundationSpot(stacked)) codes.code[stacked] = kOnFoundation;
        else codes.stack[stacked] = 1;
    }
    return codes;
}

constexpr SpotCodes kCodes = makeSpotCodes();
static_assert(kFirstRowTopCode + kUpperLines * kLineDistances + 15 < kOffTableCode);

constexpr int kRanksPerSuit = 12;  // the dealt cards of a suit, 2 to king, in index order

}  // namespace

namespace {

// Order of the lines by their lowest card; empty lines are all alike.
void rankLines(KeyParts& parts)
{
    for (int line = 0; line < kUpperLines; ++line)
        parts.lowest[line] = static_cast<std::uint8_t>(
            parts.lineCards[line] == 0 ? kCards : std::countr_zero(parts.lineCards[line]));
    // No two lines share a lowest card: the lines that hold cards go by the
    // order of those, then the empty ones by line number.
    std::uint64_t firsts = 0;
    for (int line = 0; line < kUpperLines; ++line) firsts |= std::uint64_t{1} << parts.lowest[line];
    std::array<std::uint8_t, kCards> rankOfFirst;
    int ranked = 0;
    for (std::uint64_t rest = firsts & ((std::uint64_t{1} << kCards) - 1); rest != 0; rest &= rest - 1)
        rankOfFirst[static_cast<std::size_t>(std::countr_zero(rest))] = static_cast<std::uint8_t>(ranked++);
    for (int line = 0; line < kUpperLines; ++line) {
        const int before = parts.lowest[line] == kCards ? ranked++ : rankOfFirst[parts.lowest[line]];
        parts.lineBase[line] = static_cast<std::uint8_t>(kFirstRowTopCode + before * kLineDistances);
    }
    parts.lineBase[kNotInALine] = 0;
}

// The codes of cards first .. first + 7, one byte each, side by side in six
// bits each, the first lowest.
std::uint64_t packEight(const std::uint8_t* codes)
{
    std::uint64_t x;
    std::memcpy(&x, codes, sizeof x);
    x = (x & 0x003F003F003F003Full) | ((x & 0x3F003F003F003F00ull) >> 2);
    x = (x & 0x00000FFF00000FFFull) | ((x & 0x0FFF00000FFF0000ull) >> 4);
    return (x & 0x0000000000FFFFFFull) | ((x & 0x00FFFFFF00000000ull) >> 8);
}

// A stacked card names the side its base lies on: the cards of its suit
// that lie where it lies make a run of ranks, and the card at the row top
// just past one end of that run is the base. Worked out once a run, not
// walked again for every card of it: mid-game stacks are long.
void codeSuit(const Position& p, int suit, KeyParts& parts)
{
    const int first = suit * kRanksPerSuit;
    const int end = first + kRanksPerSuit;
    // Every card named as if at a row top first, in a loop with no branch to
    // guess; the stacked ones are named again after.
    unsigned stacked = 0;
    for (int k = 0; k < kRanksPerSuit; ++k) {
        const Spot s = p.spot[first + k];
        parts.codes[static_cast<std::size_t>(first + k)] =
            static_cast<std::uint8_t>(parts.lineBase[kCodes.line[s]] + kCodes.code[s]);
        stacked |= unsigned{kCodes.stack[s]} << k;
    }
    bool irregular = false;
    while (stacked != 0) {
        int i = first + std::countr_zero(stacked);
        const Spot s = p.spot[i];
        int j = i + 1;
        while (j < end && p.spot[j] == s) ++j;
        std::uint8_t code = kOffTableCode;
        if (i > first && p.spot[i - 1] == rowTopSpot(s)) code = kStackedTowardLower;
        else if (j < end && p.spot[j] == rowTopSpot(s)) code = kStackedTowardHigher;
        else irregular = true;
        for (; i < j; ++i) parts.codes[static_cast<std::size_t>(i)] = code;
        stacked &= ~0u << (j - first);
    }
    const auto bit = static_cast<std::uint8_t>(1u << suit);
    parts.irregularSuits =
        static_cast<std::uint8_t>(irregular ? parts.irregularSuits | bit : parts.irregularSuits & ~bit);
}

constexpr int kSuits = kCards / kRanksPerSuit;

}  // namespace

KeyParts keyParts(const Position& p)
{
    KeyParts parts;
    for (int i = 0; i < kCards; ++i) parts.lineCards[kCodes.line[p.spot[i]]] |= std::uint64_t{1} << i;
    rankLines(parts);
    for (int suit = 0; suit < kSuits; ++suit) codeSuit(p, suit, parts);
    return parts;
}

void keyPartsAfter(const KeyParts& before, const Position& after, std::uint64_t moved, KeyParts& out)
{
    const int suit = std::countr_zero(moved) / kRanksPerSuit;
    out = before;
    const int first = suit * kRanksPerSuit;
    const std::uint64_t suitCards = ((std::uint64_t{1} << kRanksPerSuit) - 1) << first;
    for (std::uint64_t& cards : out.lineCards) cards &= ~moved;
    for (std::uint64_t rest = moved; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        out.lineCards[kCodes.line[after.spot[i]]] |= std::uint64_t{1} << i;
    }
    std::array<std::uint8_t, kUpperLines> lowest;
    for (int line = 0; line < kUpperLines; ++line)
        lowest[line] =
            static_cast<std::uint8_t>(out.lineCards[line] == 0 ? kCards : std::countr_zero(out.lineCards[line]));
    // The order of the lines changes only with a line's lowest card.
    if (lowest != before.lowest) rankLines(out);
    // A line that changed rank renames the cards at its row tops; the moved
    // suit's own cards are named again below in any case.
    for (int line = 0; line < kUpperLines; ++line) {
        if (out.lineBase[line] == before.lineBase[line]) continue;
        for (std::uint64_t rest = out.lineCards[line] & ~suitCards; rest != 0; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            const Spot s = after.spot[i];
            if (!kCodes.stack[s])
                out.codes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(out.lineBase[line] + kCodes.code[s]);
        }
    }
    codeSuit(after, suit, out);
}

StateKey keyOf(const KeyParts& parts)
{
    // Ten codes to a word, the first lowest; the last eight codes' 48 bits
    // go into the low half of the fifth word and the top four bits of the
    // others, so that the key's bytes are the first kKeyBytes.
    StateKey key;
    const std::uint8_t* codes = parts.codes.data();
    for (int w = 0; w < 4; ++w)
        key.words[static_cast<std::size_t>(w)] = packEight(codes + 10 * w) |
                                                 std::uint64_t{codes[10 * w + 8]} << 48 |
                                                 std::uint64_t{codes[10 * w + 9]} << 54;
    key.words[4] = packEight(codes + 40);
    const std::uint64_t last = key.words[4];
    for (int w = 0; w < 4; ++w) key.words[static_cast<std::size_t>(w)] |= ((last >> (32 + 4 * w)) & 0xF) << 60;
    key.words[4] = (last & 0xFFFFFFFFull) | (parts.irregularSuits != 0 ? std::uint64_t{1} << 32 : 0);
    return key;
}

StateKey stateKey(const Position& p) { return keyOf(keyParts(p)); }

namespace {
__extension__ using Wide = unsigned __int128;  // GCC and Clang: the product's high half in one multiply

// The high and low halves of a full product folded together: each bit of
// either factor reaches most bits of the result.
std::uint64_t fold(std::uint64_t a, std::uint64_t b)
{
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}
}  // namespace

// Three products that do not wait for one another, then one to mix them:
// the search hashes every position it meets.
std::size_t StateKeyHash::operator()(const StateKey& k) const
{
    const std::uint64_t h = fold(k.words[0] ^ 0xA0761D6478BD642Full, k.words[1] ^ 0xE7037ED1A0B428DBull) ^
                            fold(k.words[2] ^ 0x8EBC6AF09C88C6E3ull, k.words[3] ^ 0x589965CC75374CC3ull) ^
                            fold(k.words[4] ^ 0x1D8E4E27C47D124Full, 0x9E3779B97F4A7C15ull);
    return static_cast<std::size_t>(fold(h ^ 0xE7037ED1A0B428DBull, 0xBF58476D1CE4E5B9ull));
}

}  // namespace ravo::solver
