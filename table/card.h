#pragma once

#include <cstdint>
#include <string>

namespace ravo {

// Rows are suits (1 hearts, 2 spades, 3 diamonds, 4 clubs), columns are
// ranks; the pair names a card everywhere. The enums carry those numbers.
enum class Suit { Hearts = 1, Spades, Diamonds, Clubs };
enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

constexpr int number(Suit suit) { return static_cast<int>(suit); }
constexpr int number(Rank rank) { return static_cast<int>(rank); }

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDealtCardCount = 48;  // every card but the aces

struct CardId {
    int row = 0;  // suit, 1..4
    int col = 0;  // rank, 1..13

    static constexpr CardId of(Suit suit, Rank rank) { return CardId{number(suit), number(rank)}; }
    static constexpr CardId of(int row, Rank rank) { return CardId{row, number(rank)}; }

    friend constexpr bool operator==(CardId, CardId) = default;

    constexpr Suit suit() const { return static_cast<Suit>(row); }
    constexpr Rank rank() const { return static_cast<Rank>(col); }
    constexpr bool isValid() const { return row >= 1 && row <= kSuitCount && col >= 1 && col <= kRankCount; }
    constexpr bool isAce() const { return rank() == Rank::Ace; }
};

// Position of a non-ace card in deal order: (1,2) is 1, (4,13) is 48.
constexpr int dealIndex(CardId card) { return 12 * (card.row - 1) + (card.col - 1); }
constexpr CardId cardAtDealIndex(int k) { return CardId{(k - 1) / 12 + 1, (k - 1) % 12 + 2}; }

// "Im1_2" and the like: the name the card carries on the table.
std::string cardName(CardId card);

}  // namespace ravo
