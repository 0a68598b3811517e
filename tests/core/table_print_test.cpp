/*
 * Checks the text a TableModel prints as, which gtest shows when a comparison of tables fails. Two
 * tables are held against their whole text and one against fragments; then one field at a time is
 * changed in a copy of the same small game, and the text has to change with it. The expected
 * strings spell out the printer's wording, so a change there has to be carried over here.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "case_name.h"
#include "suit_by_suit.h"
#include "table/deal.h"
#include "table_fixture.h"

namespace ravo {
namespace {

using ravo::testing::PrintTo;
using ravo::testing::selectDirectly;

std::string printed(const TableModel& m)
{
    std::ostringstream os;
    os << m;
    return os.str();
}

// The suit-by-suit deal with the 2 of hearts played onto its ace and the 3
// of hearts selected.
TableModel smallGame()
{
    TableModel m = dealtTable(testing::suitBySuitDeck());
    m.moveCardInPlay({1, 2}, 4920, 360);
    m.clickCard = {1, 3};
    m.clickCol = 3;
    selectDirectly(m, {1, 3});
    return m;
}

TEST(TablePrint, ASmallGameReadsAsItsMovedCardsFramesAndSelection)
{
    const TableModel m = smallGame();
    // One move lifts the front number from 52 to 53 and gives the moved card that 53 as its
    // stacking, so Im1_2 shows in both the moved and the stacking line.
    EXPECT_EQ(printed(m),
              "{dealt, selected Im1_3, front 53, kings out 0 0 0 0\n"
              "  deal \"" + m.dealText + "\"\n"
              "  moved: Im1_2 4920,360\n"
              "  framed: Im1_3\n"
              "  stacking, where not as laid out: Im1_2 53\n"
              "  last clicks: selection 1,3 card Im1_3; clicked Im1_3 col 3; target none 0,0 left 0}");
    // The deal text stands on both sides of the comparison above, so a wrong one would pass there;
    // its first twelve characters tie it to the suit-by-suit deck.
    EXPECT_EQ(m.dealText.substr(0, 12), " 1, 2, 3, 4,");
}

TEST(TablePrint, TheWindowAsItOpensHasNothingAwayFromTheLayout)
{
    TableModel m;
    start(m);
    EXPECT_EQ(printed(m),
              "{no deal yet, nothing selected, front 52, kings out 0 0 0 0\n"
              "  deal \"\", no deck\n"
              "  moved: none\n"
              "  framed: none\n"
              "  stacking, where not as laid out: none\n"
              "  last clicks: selection 0,0 card none; clicked none col 0; target none 0,0 left 0}");
}

// Cards sharing a place are named together, in deal order.
TEST(TablePrint, ParkedCardsAreNamedByThePlaceTheyShare)
{
    TableModel m = testing::tableWith({{{1, 5}, 120, 120}});
    const std::string text = printed(m);
    // Im1_5 alone has a place of its own, so the run at 30000,30000 skips from Im1_4 to Im1_6.
    EXPECT_NE(text.find("  moved: Im1_2 Im1_3 Im1_4 Im1_6 Im1_7 "), std::string::npos) << text;
    EXPECT_NE(text.find(" Im4_12 Im4_13 30000,30000; Im1_5 120,120\n"), std::string::npos) << text;
}

struct Change {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(TableModel&)> apply;
};

// Two tables that compare unequal never print alike: each field shows.
const Change kChanges[] = {
    {"cardLeft", [](TableModel& m) { m.cardLeft[{2, 5}] = 9720; }},
    {"cardTop", [](TableModel& m) { m.cardTop[{1, 1}] = 360; }},
    {"deck", [](TableModel& m) { std::swap(m.deck[{2, 2}], m.deck[{2, 3}]); }},
    {"framed", [](TableModel& m) { m.framed[{4, 9}] = true; }},
    {"stacking", [](TableModel& m) { std::swap(m.stacking[{3, 3}], m.stacking[{3, 4}]); }},
    {"frontmost", [](TableModel& m) { ++m.frontmost; }},
    {"selState", [](TableModel& m) { m.selState = kNothingSelected; }},
    {"selRow", [](TableModel& m) { m.selRow = 2; }},
    {"selCol", [](TableModel& m) { m.selCol = 4; }},
    {"selCard", [](TableModel& m) { m.selCard = {1, 4}; }},
    {"tgtCard", [](TableModel& m) { m.tgtCard = {1, 2}; }},
    {"clickCard", [](TableModel& m) { m.clickCard = {1, 2}; }},
    {"clickCol", [](TableModel& m) { m.clickCol = 1; }},
    {"tgtRow", [](TableModel& m) { m.tgtRow = 1; }},
    {"tgtCol", [](TableModel& m) { m.tgtCol = 2; }},
    {"tgtLeft", [](TableModel& m) { m.tgtLeft = 4920; }},
    {"gameState", [](TableModel& m) { m.gameState = kNoDealYet; }},
    {"dealText", [](TableModel& m) { m.dealText += " "; }},
    {"kingOut", [](TableModel& m) { m.kingOut[2] = 1; }},
};

class TablePrintChange : public ::testing::TestWithParam<Change> {};

TEST_P(TablePrintChange, ShowsInTheText)
{
    const TableModel before = smallGame();
    TableModel after = before;
    GetParam().apply(after);
    // A row must really alter smallGame(): selCol = 4 does, as column 3 is selected there, while
    // selCol = 3 would leave equal tables and prove nothing about the text.
    ASSERT_NE(after, before);
    EXPECT_NE(printed(after), printed(before)) << printed(after);
}

INSTANTIATE_TEST_SUITE_P(EveryField, TablePrintChange, ::testing::ValuesIn(kChanges), ravo::testing::CaseName());

// gtest finds the printer: a failed comparison of two tables shows both as
// text, not as a dump of their bytes.
TEST(TablePrint, AFailedComparisonShowsBothTables)
{
    static TableModel expected;
    static TableModel actual;
    expected = smallGame();
    actual = expected;
    actual.moveCardInPlay({1, 3}, 4920, 600);
    actual.selState = kNothingSelected;
    // Each fragment fits one table only: Im1_3 has moved in the actual table alone, and is still
    // selected in the expected one alone. Together they show that the message holds both.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(actual, expected), "moved: Im1_2 4920,360; Im1_3 4920,600\n");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(actual, expected), "{dealt, selected Im1_3, front 53");
    EXPECT_EQ(::testing::PrintToString(actual), printed(actual));
}

}  // namespace
}  // namespace ravo
