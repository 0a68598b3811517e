/*
 * Answers questions about a card's surroundings by scanning the recorded positions. Each test
 * takes the card's own Left and Top and passes a condition to anyDealtCard or anyCard. A card
 * never counts as its own neighbour, because each condition demands a different Left or Top.
 */
#include "table/half_lines.h"

#include "table/table_spot.h"

namespace ravo {

namespace {
template <typename Pred>
bool anyDealtCard(const TableModel& m, Pred pred)
{
    bool found = false;
    forEachDealtCard([&](CardId x) { found = found || pred(m.left(x), m.top(x)); });
    return found;
}

template <typename Pred>
bool anyCard(const TableModel& m, Pred pred)
{
    bool found = false;
    forEachCard([&](CardId x) { found = found || pred(m.left(x), m.top(x)); });
    return found;
}
}  // namespace

bool isCovered(const TableModel& m, CardId card)
{
    const int l = m.left(card);
    const int p = m.top(card);
    // A card at Top 120 is covered by one at 360 with the same Left.
    return anyDealtCard(m, [&](int lx, int px) { return px == p + geo::kStackOffset && lx == l; });
}

bool hasCardFurtherOut(const TableModel& m, CardId card)
{
    const int l = m.left(card);
    const int p = m.top(card);
    switch (sideOf(l)) {
    case Side::Left: return anyDealtCard(m, [&](int lx, int px) { return lx < l && px == p; });
    case Side::Right: return anyDealtCard(m, [&](int lx, int px) { return lx > l && px == p; });
    case Side::AceColumn: break;
    }
    return false;
}

bool hasCardsOnBothSides(const TableModel& m, CardId card)
{
    const int l = m.left(card);
    const int p = m.top(card);
    // Two scans are needed, since no single card can lie on both sides.
    return anyDealtCard(m, [&](int lx, int px) { return lx > l && px == p; }) &&
           anyDealtCard(m, [&](int lx, int px) { return lx < l && px == p; });
}

bool hasCardBeyondOuterEnd(const TableModel& m, CardId card)
{
    const int l = m.left(card);
    const int p = m.top(card);
    return anyCard(m, [&](int lx, int px) {
        if (px != p) return false;
        // Left of the split the outer end has the smaller Left; from the split on, the larger.
        return l < kOuterEndSplitLeft ? lx < l : lx > l;
    });
}

}  // namespace ravo
