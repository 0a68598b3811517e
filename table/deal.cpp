/*
 * Turns a deck of slot numbers into card positions, whatever the deck's source. rasklad draws the
 * deck itself, while layOutDeck copies one it is given. Both then call placeDeck, which reads
 * model.deck, so the deck must be complete before it runs.
 */
#include "table/deal.h"

#include <bitset>

#include "table/deal_text.h"
#include "table/design_layout.h"
#include "table/slots.h"

namespace ravo {

namespace {
int drawSlot(RandomSource& random) { return static_cast<int>(random.uniform() * kSlotCount + 1); }
}  // namespace

void placeDeck(TableModel& model)
{
    forEachDealtCard([&](CardId card) {
        model.cardTop[card] = ztop1(model.deck[card]);
        model.cardLeft[card] = zleft1(model.deck[card]);
    });
}

void layOutDeck(TableModel& model, const CardGrid<std::int16_t>& deck)
{
    // Ace entries in deck are not copied, so the model keeps its own.
    forEachDealtCard([&](CardId card) { model.deck[card] = deck[card]; });
    placeDeck(model);
    model.gameState = kDealMade;
}

TableModel dealtTable(const CardGrid<std::int16_t>& deck)
{
    TableModel model;
    // start replaces the whole model, so it has to come before the deck is laid out.
    start(model);
    layOutDeck(model, deck);
    model.dealText = formatDealText(model.deck);
    return model;
}

void rasklad(TableModel& model, RandomSource& random)
{
    model.gameState = kDealMade;
    forEachDealtCard([&](CardId card) {
        model.deck[card] = 0;
        model.framed[card] = false;
    });
    random.seedFromClock();

    // Rejection draw: a slot already taken is drawn again.
    std::bitset<kSlotCount + 1> taken;
    // The range test comes before the lookup, so taken is indexed only by 1 to kSlotCount; bit 0
    // stays unused.
    forEachDealtCard([&](CardId card) {
        int k = drawSlot(random);
        while (k < 1 || k > kSlotCount || taken[static_cast<std::size_t>(k)]) k = drawSlot(random);
        taken[static_cast<std::size_t>(k)] = true;
        model.deck[card] = static_cast<std::int16_t>(k);
    });

    placeDeck(model);
    model.dealText = formatDealText(model.deck);
}

void rasklzan(TableModel& model) { placeDeck(model); }

}  // namespace ravo
