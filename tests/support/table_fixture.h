#pragma once

#include <initializer_list>
#include <vector>

#include "scripted_random.h"
#include "table/design_layout.h"
#include "table/table_model.h"

namespace ravo::testing {

// Far off the table: a card parked here takes part in no rule.
inline constexpr Twips kParked = 30000;

struct Placed {
    CardId card;
    int left;
    int top;
};

// A dealt table (gameState 2, nothing selected) holding exactly the cards
// listed; the aces stand on their column and every other card is parked.
inline TableModel tableWith(const std::vector<Placed>& cards)
{
    TableModel m;
    start(m);
    m.gameState = kDealMade;
    forEachDealtCard([&](CardId c) {
        m.cardLeft[c] = kParked;
        m.cardTop[c] = kParked;
    });
    for (const Placed& p : cards) {
        m.cardLeft[p.card] = static_cast<Twips>(p.left);
        m.cardTop[p.card] = static_cast<Twips>(p.top);
        m.bringToFront(p.card);
    }
    return m;
}

// A selection set straight into the model, as the click handlers leave it;
// for states that a click cannot reach, or that come before a deal.
inline void selectDirectly(TableModel& m, CardId card)
{
    m.selState = kCardSelected;
    m.selRow = static_cast<std::int16_t>(card.row);
    m.selCol = static_cast<std::int16_t>(card.col);
    m.selCard = card;
    m.framed[card] = true;
}

}  // namespace ravo::testing
