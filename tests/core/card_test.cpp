#include <gtest/gtest.h>

#include "table/card.h"

namespace ravo {
namespace {

// The suits and ranks by name must land on the rows and columns that the
// widgets, the deal order and the data files count by.
struct NamedCard {
    Suit suit;
    Rank rank;
    const char* widget;
    int dealIndex;  // 0 for an ace, which is not dealt
};

void PrintTo(const NamedCard& c, std::ostream* os) { *os << c.widget; }

class CardNames : public ::testing::TestWithParam<NamedCard> {};

TEST_P(CardNames, NameTheRowAndColumnOfTheirWidget)
{
    const NamedCard c = GetParam();
    const CardId card = CardId::of(c.suit, c.rank);
    EXPECT_EQ(cardName(card), c.widget);
    EXPECT_EQ(card.suit(), c.suit);
    EXPECT_EQ(card.rank(), c.rank);
    EXPECT_EQ(card.isAce(), c.rank == Rank::Ace);
    if (c.dealIndex != 0) {
        EXPECT_EQ(dealIndex(card), c.dealIndex);
        EXPECT_EQ(cardAtDealIndex(c.dealIndex), card);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySuitAndTheNamedRanks, CardNames,
                         ::testing::Values(NamedCard{Suit::Hearts, Rank::Ace, "Im1_1", 0},
                                           NamedCard{Suit::Hearts, Rank::Two, "Im1_2", 1},
                                           NamedCard{Suit::Spades, Rank::Seven, "Im2_7", 18},
                                           NamedCard{Suit::Spades, Rank::Ten, "Im2_10", 21},
                                           NamedCard{Suit::Diamonds, Rank::Jack, "Im3_11", 34},
                                           NamedCard{Suit::Diamonds, Rank::Queen, "Im3_12", 35},
                                           NamedCard{Suit::Clubs, Rank::Ace, "Im4_1", 0},
                                           NamedCard{Suit::Clubs, Rank::King, "Im4_13", 48}),
                         [](const ::testing::TestParamInfo<NamedCard>& info) { return info.param.widget; });

}  // namespace
}  // namespace ravo
