#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "table/card.h"
#include "table/card_grid.h"
#include "table/geometry.h"

namespace ravo {

// The whole state of one table: positions, stacking, frames, the deal and
// the player's selection. The main window owns exactly one.
struct TableModel {
    CardGrid<Twips> cardLeft;
    CardGrid<Twips> cardTop;
    // Slot of each dealt card in the current deal; the ace column stays 0.
    CardGrid<std::int16_t> deck;
    // A thin frame marks the selected card; a selection whose frame is gone
    // (cleared by a new deal) is treated as lost on the next click.
    CardGrid<bool> framed;
    // Higher is nearer the front; bringing a card forward takes the next value.
    CardGrid<std::uint32_t> stacking;
    std::uint32_t frontmost = 0;

    std::int16_t selState = 0;  // 1 nothing selected, 2 a card waits for its destination
    std::int16_t selRow = 0;
    std::int16_t selCol = 0;
    CardId selCard;  // {0, 0} until the first selection
    CardId tgtCard;
    CardId clickCard;
    std::int16_t clickCol = 0;
    std::int16_t tgtRow = 0;
    std::int16_t tgtCol = 0;
    Twips tgtLeft = 0;
    int gameState = 0;  // 1 no deal yet, 2 a deal has been made
    std::string dealText;
    std::array<int, kSuitCount> kingOut{};

    Twips left(CardId card) const { return cardLeft[card]; }
    Twips top(CardId card) const { return cardTop[card]; }

    void bringToFront(CardId card) { stacking[card] = ++frontmost; }

    // Every move in play ends this way: new place, in front, unframed.
    void moveCardInPlay(CardId card, Twips newLeft, Twips newTop)
    {
        cardLeft[card] = newLeft;
        cardTop[card] = newTop;
        bringToFront(card);
        framed[card] = false;
    }

    CardId selected() const { return CardId{selRow, selCol}; }
};

}  // namespace ravo
