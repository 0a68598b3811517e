#pragma once

#include <cstdint>
#include <string>

namespace ravo {

// Rows are suits (1 hearts, 2 spades, 3 diamonds, 4 clubs), columns are
// ranks; the pair names a card everywhere.

namespace rank {
inline constexpr int Ace = 1;
inline constexpr int Two = 2;
inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
}  // namespace rank

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDealtCardCount = 48;  // every card but the aces

struct CardId {
    int row = 0;  // suit, 1..4
    int col = 0;  // rank, 1..13

    friend constexpr bool operator==(CardId, CardId) = default;

    constexpr bool isValid() const { return row >= 1 && row <= kSuitCount && col >= 1 && col <= kRankCount; }
    constexpr bool isAce() const { return col == rank::Ace; }
};

// Position of a non-ace card in deal order: (1,2) is 1, (4,13) is 48.
constexpr int dealIndex(CardId card) { return 12 * (card.row - 1) + (card.col - 1); }
constexpr CardId cardAtDealIndex(int k) { return CardId{(k - 1) / 12 + 1, (k - 1) % 12 + 2}; }

// "Im1_2" and the like: the name the card carries on the table.
std::string cardName(CardId card);

}  // namespace ravo
