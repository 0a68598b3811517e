#pragma once

#include <optional>

#include "table/geometry.h"

namespace ravo {

// The readings of a position that the rules share. Positions (cardLeft,
// cardTop) stay the truth; these only name what a Left or a Top means.

inline constexpr int kAceGridColumn = 5;  // grid columns count 0..10 from the left
inline constexpr int kBottomGridRow = 5;

// The outer-end test of a destination splits the table here, not at the ace
// column: a destination in the ace column (a foundation, the centre cell) is
// judged against the left half.
inline constexpr Twips kOuterEndSplitLeft = 5000;

// The bottom-row free cells take only cards whose Top is not above this: the
// bottom row lies at 6360 or 6600 (the centre cell included), the rows above
// at 5040 or less.
inline constexpr Twips kBottomRowBound = 6300;

enum class Level { RowTop, Stacked };

// Where a card can lie in play: every position the click handlers produce
// puts each card on one of these.
struct TableSpot {
    int gridRow = 1;  // 1..5
    int column = 0;   // 0..10
    Level level = Level::RowTop;

    friend constexpr bool operator==(TableSpot, TableSpot) = default;
};

constexpr Twips leftOf(TableSpot s) { return geo::gridLeft(s.column); }
constexpr Twips topOf(TableSpot s)
{
    return s.level == Level::Stacked ? geo::stackedTop(s.gridRow) : geo::rowTop(s.gridRow);
}

// The spot at a Left and Top; none where no card can lie in play.
std::optional<TableSpot> spotAtPosition(int left, int top);

constexpr TableSpot foundationOf(int suitRow) { return TableSpot{suitRow, kAceGridColumn, Level::Stacked}; }
inline constexpr TableSpot kCentreCell{kBottomGridRow, kAceGridColumn, Level::RowTop};
inline constexpr TableSpot kOnCentreCell{kBottomGridRow, kAceGridColumn, Level::Stacked};

constexpr bool isFoundation(TableSpot s)
{
    return s.column == kAceGridColumn && s.level == Level::Stacked && s.gridRow < kBottomGridRow;
}

// Top of the cards built on the ace of a suit.
constexpr Twips foundationTop(int suitRow) { return topOf(foundationOf(suitRow)); }

// --- A Top ---

// Grid row of a row top or a stacked top; 0 for any other Top.
constexpr int gridRowOfTop(int top)
{
    for (int row = 1; row <= geo::kGridRows; ++row)
        if (top == geo::rowTop(row) || top == geo::stackedTop(row)) return row;
    return 0;
}

// Where cards put onto a card at this Top land: the stacked top of its row,
// 0 for a Top that is not on the table.
constexpr Twips landingTop(int top)
{
    const int row = gridRowOfTop(top);
    return row == 0 ? Twips{0} : geo::stackedTop(row);
}

// The stacked tops of rows 1 to 4: the height of the foundations, where a
// card needs no outer-end test to be built on.
constexpr bool isUpperStackedTop(int top) { return geo::isStackedTop(top) && top != geo::kBottomStackedTop; }

constexpr bool isAboveBottomRow(int top) { return top < geo::kBottomRowTop; }
constexpr bool isBottomRowTop(int top) { return top == geo::kBottomRowTop; }
constexpr bool comesFromBottomRow(int top) { return top >= kBottomRowBound; }

// --- A Left ---

// The sides of the ace column; a half-line is the cards at one Top on one side.
enum class Side { Left, AceColumn, Right };

constexpr Side sideOf(int left)
{
    if (left < geo::kAceColumnLeft) return Side::Left;
    if (left > geo::kAceColumnLeft) return Side::Right;
    return Side::AceColumn;
}

constexpr bool isAceColumn(int left) { return left == geo::kAceColumnLeft; }

// --- A position ---

constexpr bool isCentreCell(int left, int top) { return left == geo::kCentreCellLeft && top == geo::kCentreCellTop; }

// On the ace column above the bottom row: an ace or a card built on one.
constexpr bool isOnFoundation(int left, int top) { return isAceColumn(left) && isAboveBottomRow(top); }

}  // namespace ravo
