#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "table/card.h"
#include "table/card_grid.h"
#include "table/geometry.h"

namespace ravo {

// selState: whether a card waits for its destination.
inline constexpr std::int16_t kNothingSelected = 1;
inline constexpr std::int16_t kCardSelected = 2;
// gameState: whether a deal has been made since the window opened; never goes back.
inline constexpr int kNoDealYet = 1;
inline constexpr int kDealMade = 2;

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

    std::int16_t selState = 0;  // kNothingSelected or kCardSelected
    std::int16_t selRow = 0;
    std::int16_t selCol = 0;
    CardId selCard;  // {0, 0} until the first selection
    CardId tgtCard;
    CardId clickCard;
    std::int16_t clickCol = 0;
    std::int16_t tgtRow = 0;
    std::int16_t tgtCol = 0;
    Twips tgtLeft = 0;
    int gameState = 0;  // kNoDealYet or kDealMade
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

    friend bool operator==(const TableModel&, const TableModel&) = default;
};

// A few lines a person can read: the state, the deal, the cards away from
// where it put them, the frames, the stacking and the selection. Tests show
// a table that differs from the expected one this way.
std::ostream& operator<<(std::ostream& os, const TableModel& table);

}  // namespace ravo
