/*
 * Checks how deal numbers are read from text, written as text, drawn from the clock and tied to
 * the deal they name. What formatDealNumber writes must read back through parseDealNumber as the
 * same number. A random source made from the clock has no number until it deals; after that its
 * number must give the same deck through seededDeck.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "table/deal_number.h"
#include "table/deal_random.h"
#include "table/design_layout.h"

namespace ravo {
namespace {

struct NumberText {
    const char* text;
    std::optional<DealNumber> number;
    // googletest prints a failing case through this operator; the quotes make empty and blank
    // texts visible.
    friend std::ostream& operator<<(std::ostream& out, const NumberText& c) { return out << '"' << c.text << '"'; }
};

class DealNumberText : public ::testing::TestWithParam<NumberText> {};

TEST_P(DealNumberText, IsReadAsANumberFromOneToTheLastOrRefused)
{
    EXPECT_EQ(parseDealNumber(GetParam().text), GetParam().number);
}

// Single spaces between digits and blanks at the ends are allowed, a double space inside is not.
// The largest number is 4294967295, and one more is refused. Leading zeros pass in 007, but the
// eleven digits of 00000000001 are refused although their value is 1.
INSTANTIATE_TEST_SUITE_P(Table, DealNumberText,
                         ::testing::Values(NumberText{"1", 1}, NumberText{"48975", 48975},
                                           NumberText{"48 975", 48975}, NumberText{"  48 975 ", 48975},
                                           NumberText{"4294967295", 4294967295U},
                                           NumberText{"4 294 967 295", 4294967295U}, NumberText{"007", 7},
                                           NumberText{"0", std::nullopt}, NumberText{"-1", std::nullopt},
                                           NumberText{"4294967296", std::nullopt},
                                           NumberText{"99999999999", std::nullopt},
                                           NumberText{"00000000001", std::nullopt}, NumberText{"", std::nullopt},
                                           NumberText{"   ", std::nullopt}, NumberText{"abc", std::nullopt},
                                           NumberText{"12a", std::nullopt}, NumberText{"1.5", std::nullopt},
                                           NumberText{"+5", std::nullopt}, NumberText{"48  975", std::nullopt},
                                           NumberText{"1e3", std::nullopt}));

TEST(DealNumberFormat, GroupsDigitsInThreesAndReadsBack)
{
    EXPECT_EQ(formatDealNumber(1), "1");
    EXPECT_EQ(formatDealNumber(999), "999");
    EXPECT_EQ(formatDealNumber(1000), "1 000");
    EXPECT_EQ(formatDealNumber(48975), "48 975");
    EXPECT_EQ(formatDealNumber(4294967295U), "4 294 967 295");
    for (DealNumber n : {1U, 10U, 1000U, 48975U, 123456789U, 4294967295U})
        EXPECT_EQ(parseDealNumber(formatDealNumber(n)), n) << n;
}

TEST(DealNumberFromClock, IsAlwaysAValidNumber)
{
    // The result depends on the moment of the call, so many are sampled against the lower bound.
    for (int i = 0; i < 1000; ++i) {
        const DealNumber n = dealNumberFromClock();
        EXPECT_GE(n, kFirstDealNumber);
    }
}

// New game's draw names its deal, and that number alone deals it again,
// as ravo-solve --seed does.
TEST(DealOfTheClock, IsTheSeededDealOfItsNumber)
{
    DealRandom random = DealRandom::fromClock();
    EXPECT_FALSE(random.dealNumber());
    // One source deals all twenty, so its number has to be renewed with each deal.
    for (int deal = 0; deal < 20; ++deal) {
        TableModel table;
        start(table);
        rasklad(table, random);
        ASSERT_TRUE(random.dealNumber());
        EXPECT_EQ(table.deck, seededDeck(*random.dealNumber())) << *random.dealNumber();
    }
}

TEST(DealOfASeed, HasANumberOnlyWhenTheSeedIsOne)
{
    EXPECT_EQ(DealRandom(1).dealNumber(), 1U);
    EXPECT_EQ(DealRandom(4294967295U).dealNumber(), 4294967295U);
    EXPECT_FALSE(DealRandom(0).dealNumber());
    // This seed is 2^32, one past the last number; cut to 32 bits it would become 0, so it must be
    // refused, not shortened.
    EXPECT_FALSE(DealRandom(4294967296ULL).dealNumber());
}

}  // namespace
}  // namespace ravo
