/*
 * Fixes the table's measurements and converts grid columns and rows to twips. Columns count from 0
 * and rows from 1. The row tables repeat what the steps give, so a change to a step or offset must
 * be made there as well.
 */
#pragma once

#include <array>
#include <cstdint>

namespace ravo {

// Table positions are twips of the main window's client area, 15 per pixel.
using Twips = std::int16_t;

namespace geo {
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kClientWidth = 10605;
inline constexpr int kClientHeight = 7890;
inline constexpr int kCardWidth = 750;
inline constexpr int kCardHeight = 1125;

inline constexpr int kGridColumns = 11;
inline constexpr int kGridRows = 5;
inline constexpr int kFirstLeft = 120;
inline constexpr int kColumnStep = 960;
inline constexpr int kRowStep = 1560;
inline constexpr int kStackOffset = 240;  // a card on a card lies this much lower

inline constexpr Twips kAceColumnLeft = 4920;
inline constexpr Twips kBottomRowTop = 6360;
inline constexpr Twips kBottomStackedTop = 6600;
inline constexpr Twips kCentreCellLeft = kAceColumnLeft;
inline constexpr Twips kCentreCellTop = kBottomRowTop;

inline constexpr std::array<Twips, kGridRows> kRowTops{120, 1680, 3240, 4800, 6360};
inline constexpr std::array<Twips, kGridRows> kStackedTops{360, 1920, 3480, 5040, 6600};

// Column 5 gives 120 + 960 * 5 = 4920, the ace column; the last one, 10, gives 9720, which fits in
// 16 bits.
constexpr Twips gridLeft(int column0) { return static_cast<Twips>(kFirstLeft + kColumnStep * column0); }
// gridRow runs from 1 to 5; row 1 reads entry 0.
constexpr Twips rowTop(int gridRow) { return kRowTops[gridRow - 1]; }
constexpr Twips stackedTop(int gridRow) { return kStackedTops[gridRow - 1]; }

constexpr bool isRowTop(int top)
{
    for (Twips t : kRowTops)
        if (t == top) return true;
    return false;
}

constexpr bool isStackedTop(int top)
{
    for (Twips t : kStackedTops)
        if (t == top) return true;
    return false;
}
}  // namespace geo

}  // namespace ravo
