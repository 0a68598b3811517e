/*
 * Finds moves by trying pairs of clicks on copies of a table through the real click handler, so
 * the rules of play are not repeated here. Each pair that moves something is kept with the
 * position it leads to.
 */
#include "reference_moves.h"

#include "play/table_click.h"
#include "table/places.h"
#include "targets/click_points.h"

namespace ravo::solver {

std::vector<Successor> referenceMoves(const TableModel& model)
{
    // Aces stay in this list: they cannot be selected first, but may be the target of the second
    // click.
    std::vector<CardId> cards;
    forEachCard([&](CardId c) {
        if (pointReaching(model, Hit::onCard(c))) cards.push_back(c);
    });
    std::vector<int> cells;
    for (const Place& place : places())
        if (pointReaching(model, Hit::onPlace(place.number))) cells.push_back(place.number);

    const Position before = positionOf(model);
    TableModel table = model;
    table.dealText.clear();  // the clicks never read it; copies stay cheap
    std::vector<Successor> out;
    auto keep = [&](const TableModel& after, Move move) {
        Successor next{move, positionOf(after), 0};
        // Counts every card whose spot changed, so a move that carries others along counts more
        // than one.
        for (int i = 0; i < kCards; ++i)
            if (next.after.spot[i] != before.spot[i]) ++next.movedCards;
        out.push_back(next);
    };
    for (CardId first : cards) {
        if (first.isAce()) continue;  // an ace click selects nothing
        TableModel selected = table;
        onTableClick(selected, Hit::onCard(first));
        if (selected.selState != kCardSelected) continue;
        for (CardId second : cards) {
            // Each second click starts from a fresh copy, as the one before may have moved cards
            // or changed the selection.
            TableModel after = selected;
            if (onTableClick(after, Hit::onCard(second)).moved) keep(after, Move{first, Hit::onCard(second)});
        }
        for (int number : cells) {
            TableModel after = selected;
            if (onTableClick(after, Hit::onPlace(number)).moved) keep(after, Move{first, Hit::onPlace(number)});
        }
    }
    return out;
}

}  // namespace ravo::solver
