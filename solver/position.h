#pragma once

#include <array>
#include <cstdint>

#include "table/card.h"
#include "table/card_grid.h"
#include "table/geometry.h"
#include "table/table_model.h"
#include "table/table_spot.h"

namespace ravo::solver {

// The table's TableSpot packed into one byte, the search's own compact form:
// the same grid row, grid column and level, in that order of significance.
using Spot = std::uint8_t;

inline constexpr int kSpotCount = geo::kGridRows * geo::kGridColumns * 2;
inline constexpr Spot kOffTable = 0xFF;

constexpr Spot spotAt(int gridRow, int column, bool stacked)
{
    return static_cast<Spot>(((gridRow - 1) * geo::kGridColumns + column) * 2 + (stacked ? 1 : 0));
}
constexpr Spot spotOf(TableSpot s) { return spotAt(s.gridRow, s.column, s.level == Level::Stacked); }

namespace detail {
// The parts of every spot number, looked up rather than divided out: the
// search asks for them millions of times.
struct SpotParts {
    std::array<std::uint8_t, 256> row{};
    std::array<std::uint8_t, 256> column{};
};
constexpr SpotParts makeSpotParts()
{
    SpotParts parts;
    for (int s = 0; s < kSpotCount; ++s) {
        parts.row[s] = static_cast<std::uint8_t>(s / (2 * geo::kGridColumns) + 1);
        parts.column[s] = static_cast<std::uint8_t>((s / 2) % geo::kGridColumns);
    }
    return parts;
}
inline constexpr SpotParts kSpotParts = makeSpotParts();
}  // namespace detail

constexpr int spotRow(Spot s) { return detail::kSpotParts.row[s]; }
constexpr int spotColumn(Spot s) { return detail::kSpotParts.column[s]; }
constexpr bool spotStacked(Spot s) { return (s & 1) != 0; }
constexpr Spot rowTopSpot(Spot s) { return static_cast<Spot>(s & ~1); }
constexpr Spot stackedSpot(Spot s) { return static_cast<Spot>(s | 1); }
// One index per Top value: 0..9, row tops and stacked tops alternating.
constexpr int spotTopIndex(Spot s) { return (spotRow(s) - 1) * 2 + (spotStacked(s) ? 1 : 0); }
constexpr TableSpot tableSpot(Spot s)
{
    return TableSpot{spotRow(s), spotColumn(s), spotStacked(s) ? Level::Stacked : Level::RowTop};
}
constexpr Twips spotLeft(Spot s) { return leftOf(tableSpot(s)); }
constexpr Twips spotTop(Spot s) { return topOf(tableSpot(s)); }

// The table's readings of each spot's Left and Top, worked out once: the
// move generator asks them for every card of every position.
enum SpotReading : std::uint8_t {
    kUpperStackedTop = 1,     // isUpperStackedTop
    kBottomRowTop = 2,        // isBottomRowTop
    kAboveBottomRow = 4,      // isAboveBottomRow
    kFromBottomRow = 8,       // comesFromBottomRow
    kLeftOfOuterEndSplit = 16,  // Left below kOuterEndSplitLeft
};
namespace detail {
constexpr std::array<std::uint8_t, 256> makeSpotReadings()
{
    std::array<std::uint8_t, 256> readings{};
    for (int s = 0; s < kSpotCount; ++s) {
        const Twips top = spotTop(static_cast<Spot>(s));
        std::uint8_t r = 0;
        if (isUpperStackedTop(top)) r |= kUpperStackedTop;
        if (isBottomRowTop(top)) r |= kBottomRowTop;
        if (isAboveBottomRow(top)) r |= kAboveBottomRow;
        if (comesFromBottomRow(top)) r |= kFromBottomRow;
        if (spotLeft(static_cast<Spot>(s)) < kOuterEndSplitLeft) r |= kLeftOfOuterEndSplit;
        readings[static_cast<std::size_t>(s)] = r;
    }
    return readings;
}
inline constexpr std::array<std::uint8_t, 256> kSpotReadings = makeSpotReadings();
}  // namespace detail
constexpr bool spotReads(Spot s, SpotReading reading) { return (detail::kSpotReadings[s] & reading) != 0; }

constexpr Spot foundationSpot(int suitRow) { return spotOf(foundationOf(suitRow)); }
inline constexpr Spot kCentreSpot = spotOf(kCentreCell);
inline constexpr Spot kOnCentreSpot = spotOf(kOnCentreCell);

constexpr bool isFoundationSpot(Spot s) { return isFoundation(tableSpot(s)); }

// The spot of a Left and Top, or kOffTable when they name none.
Spot spotOfPosition(int left, int top);

// The 48 dealt cards are numbered 0..47 in deal order.
using CardIndex = std::uint8_t;
inline constexpr int kCards = kDealtCardCount;
inline constexpr CardIndex kNoCard = 0xFF;
constexpr CardIndex indexOf(CardId card) { return static_cast<CardIndex>(dealIndex(card) - 1); }
namespace detail {
constexpr std::array<CardId, kCards> makeCards()
{
    std::array<CardId, kCards> cards{};
    for (int i = 0; i < kCards; ++i) cards[static_cast<std::size_t>(i)] = cardAtDealIndex(i + 1);
    return cards;
}
inline constexpr std::array<CardId, kCards> kCardOfIndex = makeCards();
}  // namespace detail
constexpr CardId cardOf(int index) { return detail::kCardOfIndex[static_cast<std::size_t>(index)]; }

// Where every dealt card lies. The stacking order is not kept: in play only
// the front card of a spot can be clicked, and the front card of a stack is
// always the one farthest in rank from its base card (each card put on a
// stack, and each run moved, continues the stack away from its base), so the
// spots alone decide what the table does next.
struct Position {
    std::array<Spot, kCards> spot{};

    friend bool operator==(const Position&, const Position&) = default;

    bool won() const;  // every dealt card on its foundation
};

Position positionOf(const TableModel& model);
Position positionOfDeck(const CardGrid<std::int16_t>& deck);

}  // namespace ravo::solver
