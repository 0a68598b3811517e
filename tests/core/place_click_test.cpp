/*
 * Checks what onPlaceClick does to a table when the target of a click is a numbered place and not
 * a card. A test lays cards out with tableWith at given Left and Top values, selects one, calls
 * onPlaceClick, and compares the returned Outcome, the card positions, the stacking and what
 * hitTest finds afterwards. The selection has to come first, because onPlaceClick is given only
 * the place number and takes the card to move from the table itself. The parameterised cases go
 * through the cells and directions, and the single tests take up partial stacks, lost frames,
 * foundations and finished games.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "play/card_click.h"
#include "play/place_click.h"
#include "rule_table.h"
#include "selected_table.h"
#include "table/deal.h"
#include "table/places.h"
#include "targets/hits.h"

namespace ravo {
namespace {

using ravo::testing::selectByClick;

using testing::Placed;
using testing::tableWith;

// The answer expected of an accepted move: no notice, moved true, won false. Since the whole
// Outcome is compared, a move that also raised a notice or reported a win would fail the same
// check.
const Outcome kMovedIntoACell{Notice::None, true, false};


std::string imageName(const ::testing::TestParamInfo<int>& info) { return "Image" + std::to_string(info.param); }

class PlaceClickWithNothingSelected : public ::testing::TestWithParam<int> {};

TEST_P(PlaceClickWithNothingSelected, IsAWrongStepThatChangesNothing)
{
    // Both tables matter: one that was only started, and one with cards laid out and the cells
    // open. In either, selState must still be 1 afterwards, the state with nothing selected, so an
    // open cell alone is no reason to move a card.
    for (const bool dealt : {false, true}) {
        TableModel m;
        start(m);
        if (dealt) m = tableWith({});  // every cell open
        const TableModel before = m;
        EXPECT_EQ(onPlaceClick(m, GetParam()), kWrongStep) << (dealt ? "dealt" : "before the first deal");
        EXPECT_EQ(m.selState, 1);
        testing::expectSameTable(before, m);
    }
}

// Range leaves out its upper end, so this runs places 1 to 11.
INSTANTIATE_TEST_SUITE_P(EveryPlace, PlaceClickWithNothingSelected, ::testing::Range(1, 12), imageName);

// A card lying alone goes into the cell at its Left and row top.
struct SingleCardCase {
    const char* name;
    int place;
    CardId card;
    // Positions are in the table's own units. The five rows begin at Top 120, 1680, 3240, 4800 and
    // 6360, which is 1560 apart, and a card stacked on a base lies 240 below its row top.
    int fromLeft;
    int fromTop;
    int cellLeft;
    int cellTop;
};

using ravo::testing::PrintTo;

class SingleCardIntoACell : public ::testing::TestWithParam<SingleCardCase> {};

TEST_P(SingleCardIntoACell, LandsAtTheCellInFrontAndUnframed)
{
    const SingleCardCase& c = GetParam();
    // The two cards of suit 4 are bystanders in the top row, away from the cells and from the
    // starting places used below. They are there so that the last two checks can show that the
    // move touched only the selected card.
    TableModel m = tableWith({{c.card, c.fromLeft, c.fromTop}, {{4, 9}, 1080, 120}, {{4, 10}, 9720, 120}});
    ASSERT_TRUE(selectByClick(m, c.card)) << "the card must be selectable";

    EXPECT_EQ(onPlaceClick(m, c.place), kMovedIntoACell);

    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.cardLeft[c.card], c.cellLeft);
    EXPECT_EQ(m.cardTop[c.card], c.cellTop);
    // Being at the right place is not enough: the moved card must also hold the highest stacking
    // value on the table, or a card under the same point could be hit instead of it.
    EXPECT_EQ(m.stacking[c.card], m.frontmost);
    EXPECT_FALSE(m.framed[c.card]);
    EXPECT_EQ(hitTest(m, c.cellLeft + 10, c.cellTop + 10), Hit::onCard(c.card));
    EXPECT_EQ(m.cardLeft(4, 9), 1080) << "no other card moves";
    EXPECT_EQ(m.cardLeft(4, 10), 9720);
}

// Image1 to Image8 are tried from several rows, but the cards for Image10 and Image11 start at Top
// 6360, since those two refuse cards from higher up. The card for Image9 starts at 3240, which
// shows that the centre cell has no such limit.
INSTANTIATE_TEST_SUITE_P(
    EveryCell, SingleCardIntoACell,
    ::testing::Values(SingleCardCase{"Image1", 1, {1, 5}, 120, 1680, 3960, 120},
                      SingleCardCase{"Image2", 2, {1, 5}, 9720, 1680, 5880, 120},
                      SingleCardCase{"Image3", 3, {2, 12}, 120, 6360, 3960, 1680},
                      SingleCardCase{"Image4", 4, {2, 12}, 8760, 6360, 5880, 1680},
                      SingleCardCase{"Image5", 5, {3, 2}, 120, 120, 3960, 3240},
                      SingleCardCase{"Image6", 6, {3, 2}, 9720, 3240, 5880, 3240},
                      SingleCardCase{"Image7", 7, {4, 13}, 9720, 4800, 3960, 4800},
                      SingleCardCase{"Image8", 8, {4, 13}, 4920, 6360, 5880, 4800},
                      SingleCardCase{"Image10FromTheBottomRow", 10, {3, 7}, 8760, 6360, 3960, 6360},
                      SingleCardCase{"Image11FromTheCentreCell", 11, {3, 7}, 4920, 6360, 5880, 6360},
                      SingleCardCase{"Image9", 9, {1, 11}, 9720, 3240, 4920, 6360}),
    ravo::testing::CaseName());

// A stack of one suit from its base card at a row top to its front card at
// the stacked top; moved into a free cell it lands reversed.
struct StackCase {
    const char* name;
    int suit;
    int baseRank;
    int frontRank;
    int fromLeft;
    // Grid rows count from 1, so row 1 has its top at 120 and row 5, the bottom row, at 6360.
    int fromGridRow;
    int place;
    int cellLeft;
    int cellTop;
};

std::vector<Placed> stackOf(int suit, int baseRank, int frontRank, int left, int gridRow)
{
    std::vector<Placed> cards{{{suit, baseRank}, left, geo::rowTop(gridRow)}};
    // The loop runs away from the base in either direction and stops one step past the front rank.
    // Base 9 and front 5 give step -1 and the ranks 8, 7, 6 and 5, all at the same stacked top;
    // equal ranks would give the base card alone.
    const int step = frontRank > baseRank ? 1 : -1;
    for (int rank = baseRank + step; rank != frontRank + step; rank += step)
        cards.push_back({{suit, rank}, left, geo::stackedTop(gridRow)});
    return cards;  // the front card last, so in front
}

class StackIntoAFreeCell : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackIntoAFreeCell, LandsReversedWithTheOldBaseInFront)
{
    const StackCase& c = GetParam();
    std::vector<Placed> cards = stackOf(c.suit, c.baseRank, c.frontRank, c.fromLeft, c.fromGridRow);
    // In the case with base 10 and front 12 this king is the very next rank, so a move that
    // gathered cards by suit and rank without looking at where they lie would drag it along.
    cards.push_back({{c.suit, 13}, 120, 120});  // a card of the suit outside the stack
    TableModel m = tableWith(cards);
    const CardId front{c.suit, c.frontRank};
    ASSERT_TRUE(selectByClick(m, front));
    const TableModel before = m;

    EXPECT_EQ(onPlaceClick(m, c.place), kMovedIntoACell);

    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.cardLeft[front], c.cellLeft);
    EXPECT_EQ(m.cardTop[front], c.cellTop);
    // The walk now goes from the old front back to the old base. A stack of 9 down to 5 lands with
    // the 5 at the cell's top and 6, 7, 8 and 9 at 240 below it, each with a higher stacking value
    // than the one before, which leaves the 9 in front.
    const int step = c.baseRank > c.frontRank ? 1 : -1;
    std::uint32_t previous = m.stacking[front];
    for (int rank = c.frontRank + step; rank != c.baseRank + step; rank += step) {
        const CardId card{c.suit, rank};
        EXPECT_EQ(m.cardLeft[card], c.cellLeft) << rank;
        EXPECT_EQ(m.cardTop[card], c.cellTop + 240) << rank;
        EXPECT_FALSE(m.framed[card]) << rank;
        EXPECT_GT(m.stacking[card], previous) << rank << " is put after the rank before it";
        previous = m.stacking[card];
    }
    const CardId base{c.suit, c.baseRank};
    EXPECT_EQ(m.stacking[base], m.frontmost);
    // 300 below the cell's top is past the 240 strip, so this point lies on the stacked cards and
    // must reach the foremost of them. The next check aims inside the strip, where only the card
    // at the row top shows.
    EXPECT_EQ(hitTest(m, c.cellLeft + 10, c.cellTop + 300), Hit::onCard(base));
    EXPECT_EQ(hitTest(m, c.cellLeft + 10, c.cellTop + 10), Hit::onCard(front)) << "the strip of the new base card";
    EXPECT_NE(hitTest(m, c.fromLeft + 10, geo::rowTop(c.fromGridRow) + 10).kind, Hit::Kind::Card)
        << "the old place is empty";
    EXPECT_EQ(m.cardLeft(c.suit, 13), before.cardLeft(c.suit, 13));
    EXPECT_EQ(m.cardTop(c.suit, 13), before.cardTop(c.suit, 13));
}

INSTANTIATE_TEST_SUITE_P(
    BothDirections, StackIntoAFreeCell,
    ::testing::Values(StackCase{"BaseNineFrontFive", 1, 9, 5, 120, 3, 1, 3960, 120},
                      StackCase{"BaseFiveFrontNine", 2, 5, 9, 9720, 2, 4, 5880, 1680},
                      StackCase{"TwoCardsInTheBottomRowIntoImage11", 3, 7, 6, 1080, 5, 11, 5880, 6360},
                      StackCase{"BottomRowStackRightHalfIntoImage10", 4, 10, 12, 8760, 5, 10, 3960, 6360},
                      StackCase{"OutOfAFreeCellIntoAnother", 4, 3, 8, 3960, 4, 2, 5880, 120}),
    ravo::testing::CaseName());

// Image10 and Image11 take only cards of the bottom row.
struct UpperRowCase {
    const char* name;
    std::vector<Placed> table;
    CardId selected;
    int bottomCell;
};

class UpperRowCardIntoABottomCell : public ::testing::TestWithParam<UpperRowCase> {};

TEST_P(UpperRowCardIntoABottomCell, IsRefusedAndStaysSelectedForAValidPlace)
{
    const UpperRowCase& c = GetParam();
    TableModel m = tableWith(c.table);
    ASSERT_TRUE(selectByClick(m, c.selected));
    const TableModel before = m;

    EXPECT_EQ(onPlaceClick(m, c.bottomCell), kWrongStep);
    EXPECT_EQ(m.selState, 2);
    EXPECT_TRUE(m.framed[c.selected]);
    testing::expectSameTable(before, m);
    // The bottom cell is open and can be clicked, so the refusal came from the row the card lies
    // in and not from a card in the way.
    EXPECT_EQ(hitTest(m, placeNumber(c.bottomCell).left + 10, 6360 + 10), Hit::onPlace(c.bottomCell));

    // The refusal must leave the selection usable: the same card goes to Image2 without being
    // clicked again.
    EXPECT_EQ(onPlaceClick(m, 2), kMovedIntoACell);
    EXPECT_EQ(m.cardLeft[c.selected], 5880);
    EXPECT_EQ(m.cardTop[c.selected], 120);
    EXPECT_EQ(m.selState, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BothBottomCells, UpperRowCardIntoABottomCell,
    ::testing::Values(UpperRowCase{"SecondRowLeftIntoImage10", {{{2, 6}, 120, 1680}}, {2, 6}, 10},
                      UpperRowCase{"SecondRowRightIntoImage11", {{{2, 6}, 9720, 1680}}, {2, 6}, 11},
                      UpperRowCase{"FourthRowIntoImage10", {{{2, 6}, 8760, 4800}}, {2, 6}, 10},
                      UpperRowCase{"FourthRowStackIntoImage11",
                                   {{{2, 7}, 120, 4800}, {{2, 6}, 120, 5040}}, {2, 6}, 11}),
    ravo::testing::CaseName());

// The centre cell differs from the free cells here. With 9, 8 and 7 stacked, only the 7 goes; the
// 8 and 9 keep their positions, and the 8 becomes the card that a click on the old stack reaches.
TEST(CentreCell, TakesTheFrontCardOfAStackAlone)
{
    TableModel m = tableWith({{{1, 9}, 120, 1680}, {{1, 8}, 120, 1920}, {{1, 7}, 120, 1920}});
    ASSERT_TRUE(selectByClick(m, {1, 7}));

    EXPECT_EQ(onPlaceClick(m, 9), kMovedIntoACell);

    EXPECT_EQ(m.cardLeft(1, 7), 4920);
    EXPECT_EQ(m.cardTop(1, 7), 6360);
    EXPECT_FALSE(m.framed(1, 7));
    EXPECT_EQ(m.cardLeft(1, 8), 120);
    EXPECT_EQ(m.cardTop(1, 8), 1920);
    EXPECT_EQ(m.cardLeft(1, 9), 120);
    EXPECT_EQ(m.cardTop(1, 9), 1680);
    EXPECT_EQ(hitTest(m, 120 + 10, 1920 + 10), Hit::onCard({1, 8})) << "the next card of the stack shows";
    EXPECT_EQ(hitTest(m, 4920 + 10, 6360 + 10), Hit::onCard({1, 7}));
}

// The 5 and 6 start on Image3's cell and go to Image1, landing reversed with the 6 at 120 and the
// 5 at 360. After that a click on the old cell must reach the place itself, and the cell must
// accept another card.
TEST(FreeCell, EmptiedByAStackMoveIsClickableAgain)
{
    TableModel m = tableWith({{{2, 5}, 3960, 1680}, {{2, 6}, 3960, 1920}, {{3, 8}, 9720, 120}});
    ASSERT_EQ(hitTest(m, 3960 + 10, 1680 + 10), Hit::onCard({2, 5})) << "the cell is covered";
    ASSERT_TRUE(selectByClick(m, {2, 6}));
    ASSERT_EQ(onPlaceClick(m, 1), kMovedIntoACell);
    EXPECT_EQ(m.cardTop(2, 6), 120);
    EXPECT_EQ(m.cardTop(2, 5), 360);

    ASSERT_EQ(hitTest(m, 3960 + 10, 1680 + 10), Hit::onPlace(3));
    ASSERT_TRUE(selectByClick(m, {3, 8}));
    EXPECT_EQ(onPlaceClick(m, 3), kMovedIntoACell);
    EXPECT_EQ(m.cardLeft(3, 8), 3960);
    EXPECT_EQ(m.cardTop(3, 8), 1680);
}

TEST(PlaceClick, NeverRunsTheEndOfGameTest)
{
    // Every king already on its foundation: only a move onto a card would
    // report the win now.
    for (const int place : {1, 9, 10}) {
        TableModel m = tableWith({});
        forEachDealtCard([&](CardId c) {
            m.cardLeft[c] = 4920;
            m.cardTop[c] = geo::stackedTop(c.row);
            m.bringToFront(c);
        });
        // The one card taken off its foundation lies in the bottom row, because Image10 is among
        // the places tried and would refuse it from any higher row.
        m.cardLeft(3, 6) = 1080;
        m.cardTop(3, 6) = 6360;
        m.kingOut = {7, 7, 7, 7};
        ASSERT_TRUE(selectByClick(m, {3, 6}));

        const Outcome outcome = onPlaceClick(m, place);

        EXPECT_TRUE(outcome.moved) << placeName(place);
        EXPECT_FALSE(outcome.won) << placeName(place);
        EXPECT_EQ(m.kingOut, (std::array<int, kSuitCount>{7, 7, 7, 7})) << placeName(place);
    }
}

TEST(CentreCell, AfterANewDealTakesTheCardSelectedBeforeIt)
{
    TableModel m = tableWith({{{1, 5}, 120, 120}});
    ASSERT_TRUE(selectByClick(m, {1, 5}));
    std::vector<int> slots(48);
    // Filling from the back makes the list run from 48 down to 1.
    std::iota(slots.rbegin(), slots.rend(), 1);
    testing::ScriptedRandom scripted(slots);
    rasklad(m, scripted);
    ASSERT_EQ(m.selState, 2);
    // The deal takes the frame away but leaves selState at 2, so the card is still the selected
    // one although it now lies elsewhere. The centre cell must take it from its new position.
    ASSERT_FALSE(m.framed(1, 5));
    ASSERT_NE(m.cardLeft(1, 5), 120) << "the deal must have moved the card";
    ASSERT_EQ(hitTest(m, 4920 + 10, 6360 + 10), Hit::onPlace(9)) << "the centre cell is open after a deal";

    EXPECT_EQ(onPlaceClick(m, 9), kMovedIntoACell);

    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.cardLeft(1, 5), 4920);
    EXPECT_EQ(m.cardTop(1, 5), 6360);
    EXPECT_EQ(hitTest(m, 4920 + 10, 6360 + 10), Hit::onCard({1, 5}));
}

TEST(FreeCell, TakesASelectionWhoseFrameIsGone)
{
    // Only selState counts here, unlike a destination click on a card.
    TableModel m = tableWith({{{2, 9}, 9720, 1680}});
    ASSERT_TRUE(selectByClick(m, {2, 9}));
    m.framed(2, 9) = false;  // as a new deal leaves it

    EXPECT_EQ(onPlaceClick(m, 4), kMovedIntoACell);

    EXPECT_EQ(m.cardLeft(2, 9), 5880);
    EXPECT_EQ(m.cardTop(2, 9), 1680);
    EXPECT_EQ(m.selState, 1);
}

// A selected card at a stacked top with nothing of its suit at the row top
// under it cannot arise in play; the free cell then takes it alone and
// touches no other card.
TEST(FreeCell, ACardWithoutABaseOfItsSuitMovesAlone)
{
    TableModel m = tableWith({{{3, 6}, 1080, 1680}, {{2, 5}, 1080, 1920}});
    ASSERT_TRUE(selectByClick(m, {2, 5}));
    // The expected table is a copy with just two coordinates changed. Comparing the full position
    // grids afterwards therefore also proves that no other card moved, here the 6 of the other
    // suit under the selected card.
    TableModel expected = m;
    expected.cardLeft(2, 5) = 3960;
    expected.cardTop(2, 5) = 120;

    EXPECT_EQ(onPlaceClick(m, 1), kMovedIntoACell);

    EXPECT_EQ(m.cardLeft, expected.cardLeft);
    EXPECT_EQ(m.cardTop, expected.cardTop);
}

TEST(FreeCell, ACardSelectedOnAFoundationLeavesTheAceWhereItIs)
{
    // The ace lies 240 higher at the same Left, as a base card would; it is
    // not one.
    TableModel m = tableWith({{{1, 2}, 4920, 360}, {{1, 3}, 4920, 360}});
    // The 2 and the 3 share one stacked top on the foundation, above an ace at 120. The stack rule
    // of the free cells must not apply here: the 3 goes alone to 5880, and the 2 and the ace stay.
    testing::selectDirectly(m, {1, 3});
    TableModel expected = m;
    expected.cardLeft(1, 3) = 5880;
    expected.cardTop(1, 3) = 120;

    EXPECT_EQ(onPlaceClick(m, 2), kMovedIntoACell);

    EXPECT_EQ(m.cardLeft, expected.cardLeft);
    EXPECT_EQ(m.cardTop, expected.cardTop);
    EXPECT_EQ(m.cardLeft(1, 1), 4920);
    EXPECT_EQ(m.cardTop(1, 1), 120);
}

}  // namespace
}  // namespace ravo
