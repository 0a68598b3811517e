/*
 * Builds the opening table from an empty model, putting aces in their column and the other cards
 * on slots computed by designSlot.
 */
#include "table/design_layout.h"

#include "table/slots.h"

namespace ravo {

int designSlot(CardId card)
{
    // Queens take slots 41 to 44 and kings 45 to 48, after the 40 slots of twos to jacks; (2,3)
    // gets 10 + 3 - 1 = 12.
    if (card.rank() == Rank::Queen) return 40 + card.row;
    if (card.rank() == Rank::King) return 44 + card.row;
    return 10 * (card.row - 1) + card.col - 1;
}

void start(TableModel& model)
{
    model = TableModel{};
    forEachCard([&](CardId card) {
        if (card.isAce()) {
            model.cardLeft[card] = geo::kAceColumnLeft;
            model.cardTop[card] = geo::rowTop(card.row);
        } else {
            const int slot = designSlot(card);
            model.cardLeft[card] = zleft1(slot);
            model.cardTop[card] = ztop1(slot);
        }
        model.bringToFront(card);
    });
    model.gameState = kNoDealYet;
    model.selState = kNothingSelected;
}

}  // namespace ravo
