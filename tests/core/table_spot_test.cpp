/*
 * Pins down the geometry of the table: grid spots turned into positions and back, positions that
 * are no spot, the special places on the ace column, and what can be read from a top alone. The
 * first test closes the circle through the functions themselves; the others mostly compare with
 * written-out coordinates, so a shifted constant shows up even where the functions still agree
 * with each other.
 */
#include <gtest/gtest.h>

#include "table/table_spot.h"

namespace ravo {
namespace {

TEST(TableSpots, EveryGridSpotIsFoundAgainAtItsOwnPosition)
{
    // Rows count from 1 and columns from 0. Two spots sharing a position would fail here, since
    // only one of them could be found again.
    for (int row = 1; row <= geo::kGridRows; ++row)
        for (int column = 0; column < geo::kGridColumns; ++column)
            for (Level level : {Level::RowTop, Level::Stacked}) {
                const TableSpot spot{row, column, level};
                EXPECT_EQ(spotAtPosition(leftOf(spot), topOf(spot)), spot)
                    << "row " << row << ", column " << column << (level == Level::Stacked ? ", stacked" : "");
            }
}

TEST(TableSpots, PositionsBetweenTheGridAreNoSpot)
{
    struct Off {
        int left;
        int top;
    };
    // A position has to match exactly: 4921 is one past the ace column at 4920, and 121 one below
    // the top at 120. Others lie a whole step outside, such as -840, which is 960 left of 120.
    for (Off off : {Off{0, 0}, Off{4921, 120}, Off{120, 121}, Off{120, 600}, Off{9720 + 960, 120}, Off{-840, 120},
                    Off{120, 6600 + 240}, Off{30000, 30000}})
        EXPECT_EQ(spotAtPosition(off.left, off.top), std::nullopt) << off.left << ", " << off.top;
}

TEST(TableSpots, FoundationsAndTheCentreCellLieOnTheAceColumn)
{
    for (int suit = 1; suit <= 4; ++suit) {
        EXPECT_EQ(leftOf(foundationOf(suit)), 4920);
        // Suits count from 1 and the array from 0, so suit 3 takes kStackedTops[2].
        EXPECT_EQ(foundationTop(suit), geo::kStackedTops[static_cast<std::size_t>(suit - 1)]);
        EXPECT_TRUE(isFoundation(foundationOf(suit)));
        EXPECT_TRUE(isOnFoundation(4920, foundationTop(suit)));
    }
    EXPECT_EQ(leftOf(kCentreCell), 4920);
    EXPECT_EQ(topOf(kCentreCell), 6360);
    EXPECT_EQ(topOf(kOnCentreCell), 6600);
    // The centre cell shares its left, 4920, with the foundations, so only the height tells them
    // apart.
    EXPECT_FALSE(isFoundation(kCentreCell));
    EXPECT_FALSE(isFoundation(kOnCentreCell));
    EXPECT_FALSE(isFoundation(TableSpot{1, kAceGridColumn, Level::RowTop})) << "the ace itself";
    EXPECT_FALSE(isOnFoundation(4920, 6360));
    EXPECT_FALSE(isOnFoundation(4920, 6600));
    EXPECT_TRUE(isCentreCell(4920, 6360));
    EXPECT_FALSE(isCentreCell(4920, 6600));
}

// What the rules read from a Top, at every height the table has and between them.
struct TopReading {
    int top;
    // 0 for a top that belongs to no row.
    int gridRow;
    // The stacked height of the same row, so 1680 gives 1920 and 1920 gives itself; 0 where there
    // is no row.
    int landing;
    bool upperStacked;  // a foundation height
    // A bound, not a match: 6300 counts although it belongs to no row, 6299 does not.
    bool fromBottomRow;
};

// GoogleTest finds this by argument type and prints it in failures in place of raw bytes.
void PrintTo(const TopReading& c, std::ostream* os) { *os << "Top " << c.top; }

class TopReadings : public ::testing::TestWithParam<TopReading> {};

TEST_P(TopReadings, MatchTheRowsOfTheTable)
{
    const TopReading c = GetParam();
    EXPECT_EQ(gridRowOfTop(c.top), c.gridRow);
    EXPECT_EQ(landingTop(c.top), c.landing);
    EXPECT_EQ(isUpperStackedTop(c.top), c.upperStacked);
    EXPECT_EQ(comesFromBottomRow(c.top), c.fromBottomRow);
}

// Each top names its case, as in "top6300", so no top may appear twice.
INSTANTIATE_TEST_SUITE_P(
    EveryHeight, TopReadings,
    ::testing::Values(TopReading{120, 1, 360, false, false}, TopReading{360, 1, 360, true, false},
                      TopReading{1680, 2, 1920, false, false}, TopReading{1920, 2, 1920, true, false},
                      TopReading{3240, 3, 3480, false, false}, TopReading{3480, 3, 3480, true, false},
                      TopReading{4800, 4, 5040, false, false}, TopReading{5040, 4, 5040, true, false},
                      TopReading{6360, 5, 6600, false, true}, TopReading{6600, 5, 6600, false, true},
                      // Not on the table; the bottom-row bound sits below the rows above.
                      TopReading{0, 0, 0, false, false}, TopReading{6299, 0, 0, false, false},
                      TopReading{6300, 0, 0, false, true}, TopReading{30000, 0, 0, false, true}),
    [](const ::testing::TestParamInfo<TopReading>& info) { return "top" + std::to_string(info.param.top); });

}  // namespace
}  // namespace ravo
