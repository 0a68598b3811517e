/*
 * Packs table coordinates into the solver's one-byte spots, from a live table or straight from a
 * deck's slots, and tests a position for victory.
 */
#include "solver/position.h"

#include "table/slots.h"

namespace ravo::solver {

Spot spotOfPosition(int left, int top)
{
    const std::optional<TableSpot> spot = spotAtPosition(left, top);
    return spot ? spotOf(*spot) : kOffTable;
}

bool Position::won() const
{
    for (int i = 0; i < kCards; ++i)
        if (spot[i] != foundationSpot(cardOf(i).row)) return false;
    return true;
}

Position positionOf(const TableModel& model)
{
    Position p;
    for (int i = 0; i < kCards; ++i) {
        const CardId card = cardOf(i);
        // Coordinates that name no spot give kOffTable, which the move generator skips, so such a
        // card never moves.
        p.spot[i] = spotOfPosition(model.left(card), model.top(card));
    }
    return p;
}

Position positionOfDeck(const CardGrid<std::int16_t>& deck)
{
    Position p;
    for (int i = 0; i < kCards; ++i) {
        const int slot = deck[cardOf(i)];
        p.spot[i] = spotOfPosition(zleft1(slot), ztop1(slot));
    }
    return p;
}

}  // namespace ravo::solver
