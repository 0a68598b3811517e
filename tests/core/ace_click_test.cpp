/*
 * Checks what a click on an ace does, through the same onCardClick that serves the other cards.
 * The result depends on the selection: with none there is a notice, a card the ace does not take
 * moves nothing, and the 2 of its suit goes onto the ace with the stack it heads. Tables are laid
 * out in twips by tableWith, and selections are made by a click too, so selState and the frame
 * start out in agreement. Results are read from the Outcome, from the model's fields and, for
 * moves, from hitTest, which shows what a player could then click.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "play/ace_click.h"
#include "play/card_click.h"
#include "rule_table.h"
#include "selected_table.h"
#include "table/deal.h"
#include "targets/hits.h"

namespace ravo {
namespace {

using ravo::testing::selectByClick;

using testing::Placed;
using testing::tableWith;

// The row stands for the suit and the ace is column 1, hence the tgtCol of 1 expected below.
CardId aceOf(int row) { return CardId::of(row, Rank::Ace); }


// An ace click with nothing selected says so and only records the ace.
struct NothingSelectedCase {
    const char* name;
    int aceRow;
    bool dealt;
};

using ravo::testing::PrintTo;

class AceClickWithNothingSelected : public ::testing::TestWithParam<NothingSelectedCase> {};

TEST_P(AceClickWithNothingSelected, SaysNoCardIsSelected)
{
    const NothingSelectedCase& c = GetParam();
    TableModel m;
    start(m);
    // start() alone leaves the table as it is before the first deal, gameState 1; a laid-out table
    // has 2. The ace must answer alike in both.
    if (c.dealt) m = tableWith({{{1, 5}, 120, 120}});
    ASSERT_EQ(m.gameState, c.dealt ? 2 : 1);
    const TableModel before = m;

    EXPECT_EQ(onCardClick(m, aceOf(c.aceRow)), (Outcome{Notice::NoSelect, false, false}));

    EXPECT_EQ(m.selState, 1);
    testing::expectSameTable(before, m);
    EXPECT_EQ(m.tgtRow, c.aceRow);
    EXPECT_EQ(m.tgtCol, 1);
    EXPECT_EQ(m.clickCard, before.clickCard) << "an ace click leaves clickCard alone";
}

INSTANTIATE_TEST_SUITE_P(EveryAce, AceClickWithNothingSelected,
                         ::testing::Values(NothingSelectedCase{"HeartsBeforeTheFirstDeal", 1, false},
                                           NothingSelectedCase{"ClubsBeforeTheFirstDeal", 4, false},
                                           NothingSelectedCase{"Hearts", 1, true},
                                           NothingSelectedCase{"Spades", 2, true},
                                           NothingSelectedCase{"Diamonds", 3, true},
                                           NothingSelectedCase{"Clubs", 4, true}),
                         [](const ::testing::TestParamInfo<NothingSelectedCase>& info) {
                             return std::string(info.param.name);
                         });

// A selected card that the ace does not take: of another suit the selection
// stays (a wrong step), of its own suit it is dropped without a word.
struct RefusedByTheAceCase {
    const char* name;
    std::vector<Placed> table;
    CardId selected;
    int aceRow;
    bool keepsTheSelection;
};

class AceClickRefused : public ::testing::TestWithParam<RefusedByTheAceCase> {};

TEST_P(AceClickRefused, MovesNothing)
{
    const RefusedByTheAceCase& c = GetParam();
    TableModel m = tableWith(c.table);
    // Without a real selection the click would take the nothing-selected path, and the case would
    // test something else.
    ASSERT_TRUE(selectByClick(m, c.selected)) << "the selected card must be selectable";
    TableModel before = m;

    const Outcome outcome = onCardClick(m, aceOf(c.aceRow));

    EXPECT_EQ(m.tgtRow, c.aceRow);
    EXPECT_EQ(m.tgtCol, 1);
    if (c.keepsTheSelection) {
        // A wrong step leaves the card selected and framed, so another target can be clicked next.
        EXPECT_EQ(outcome, kWrongStep);
        EXPECT_EQ(m.selState, 2);
        EXPECT_TRUE(m.framed[c.selected]);
    } else {
        EXPECT_EQ(outcome, Outcome{});
        EXPECT_EQ(m.selState, 1);
        EXPECT_FALSE(m.framed[c.selected]);
        // `before` was copied while the card was framed. Clearing that one frame makes it the
        // expected table, and everything else must still match.
        before.framed[c.selected] = false;
    }
    testing::expectSameTable(before, m);
}

// The ace takes its own 2 and no other card. With 2, 3 and 4 of row 4 already on the foundation at
// 4920, 5040, the 5 would be next in rank, yet a click on the ace just drops the selection.
INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, AceClickRefused,
    ::testing::Values(
        RefusedByTheAceCase{"TheTwoOfAnotherSuit", {{{2, 2}, 120, 120}}, {2, 2}, 1, true},
        RefusedByTheAceCase{"ASevenOfAnotherSuit", {{{4, 7}, 9720, 6360}}, {4, 7}, 3, true},
        RefusedByTheAceCase{"TheTwoOfAnotherSuitHeadingAStack",
                            {{{3, 4}, 120, 3240}, {{3, 3}, 120, 3480}, {{3, 2}, 120, 3480}}, {3, 2}, 2, true},
        RefusedByTheAceCase{"TheSevenOfItsSuit", {{{1, 7}, 120, 120}}, {1, 7}, 1, false},
        RefusedByTheAceCase{"TheKingOfItsSuit", {{{2, 13}, 9720, 1680}}, {2, 13}, 2, false},
        RefusedByTheAceCase{"TheFrontCardOfAStackOfItsSuit",
                            {{{3, 5}, 2040, 3240}, {{3, 4}, 2040, 3480}, {{3, 3}, 2040, 3480}}, {3, 3}, 3, false},
        RefusedByTheAceCase{"ACardOfItsSuitOnceTheFoundationIsBuilt",
                            {{{4, 2}, 4920, 5040}, {{4, 3}, 4920, 5040}, {{4, 4}, 4920, 5040}, {{4, 5}, 120, 4800}},
                            {4, 5}, 4, false},
        RefusedByTheAceCase{"TheThreeOfItsSuitOnTopOfTheTwo", {{{1, 2}, 4920, 360}, {{1, 3}, 9720, 120}}, {1, 3},
                            1, false}),
    ravo::testing::CaseName());

// A 2 lying alone goes onto its ace; the ace shows as a strip above it.
struct LoneTwoCase {
    const char* name;
    int row;
    int left;
    int top;
};

class LoneTwoOntoItsAce : public ::testing::TestWithParam<LoneTwoCase> {};

TEST_P(LoneTwoOntoItsAce, StartsTheFoundationInFrontAndUnframed)
{
    const LoneTwoCase& c = GetParam();
    const CardId two = CardId::of(c.row, Rank::Two);
    // Another card lies in front of the 2 until the move.
    TableModel m = tableWith({{two, c.left, c.top}, {{c.row % 4 + 1, 13}, 9720, 4800}});
    ASSERT_TRUE(selectByClick(m, two));

    const Outcome outcome = onCardClick(m, aceOf(c.row));

    EXPECT_EQ(outcome, (Outcome{Notice::None, true, false}));
    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.cardLeft[two], 4920);
    // The 2 lies 240 twips below the row top, so that much of the ace stays in sight: in row 2
    // that is 1680 + 240 = 1920.
    EXPECT_EQ(m.cardTop[two], geo::rowTop(c.row) + 240);
    // The king laid after the 2 was in front of it, so this holds only if the move raises the 2.
    EXPECT_EQ(m.stacking[two], m.frontmost);
    EXPECT_FALSE(m.framed[two]);
    EXPECT_EQ(m.cardLeft[aceOf(c.row)], 4920);
    EXPECT_EQ(m.cardTop[aceOf(c.row)], geo::rowTop(c.row));
    // A point 10 twips down falls on the ace's strip, while 300 is past the 240 and meets the 2.
    EXPECT_EQ(hitTest(m, 4920 + 10, geo::rowTop(c.row) + 10), Hit::onCard(aceOf(c.row)));
    EXPECT_EQ(hitTest(m, 4920 + 10, geo::rowTop(c.row) + 300), Hit::onCard(two));
}

INSTANTIATE_TEST_SUITE_P(FromAnywhereSelectable, LoneTwoOntoItsAce,
                         ::testing::Values(LoneTwoCase{"HeartsFromTheFirstRow", 1, 120, 120},
                                           LoneTwoCase{"SpadesFromTheRightHalf", 2, 9720, 1680},
                                           LoneTwoCase{"DiamondsFromTheBottomRow", 3, 1080, 6360},
                                           LoneTwoCase{"ClubsFromTheCentreCell", 4, 4920, 6360},
                                           LoneTwoCase{"ClubsFromAFreeCell", 4, 5880, 120}),
                         [](const ::testing::TestParamInfo<LoneTwoCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(AceClick, TheTwoInFrontOfAStackTakesTheWholeStackWithTheBaseInFront)
{
    // The 5 at the row top over Image3, the 4, 3 and 2 on it, the 2 in front.
    TableModel m = tableWith({{{2, 5}, 3960, 1680}, {{2, 4}, 3960, 1920}, {{2, 3}, 3960, 1920}, {{2, 2}, 3960, 1920}});
    // The 4, 3 and 2 share one position, so the stacking order alone decides that a click there
    // reaches the 2.
    ASSERT_EQ(hitTest(m, 3960 + 10, 1920 + 10), Hit::onCard({2, 2}));
    ASSERT_TRUE(selectByClick(m, {2, 2}));

    EXPECT_EQ(onCardClick(m, aceOf(2)), (Outcome{Notice::None, true, false}));

    EXPECT_EQ(m.selState, 1);
    // The four cards end on the same spot, with no strips between them.
    for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(m.cardLeft(2, c), 4920) << c;
        EXPECT_EQ(m.cardTop(2, c), 1920) << c;
        EXPECT_FALSE(m.framed(2, c)) << c;
    }
    // The move turns the order round: the 2 was in front and the 5 at the back, and now the 5 is
    // in front, ready to be built on.
    EXPECT_LT(m.stacking(2, 2), m.stacking(2, 3));
    EXPECT_LT(m.stacking(2, 3), m.stacking(2, 4));
    EXPECT_LT(m.stacking(2, 4), m.stacking(2, 5));
    EXPECT_EQ(m.stacking(2, 5), m.frontmost);
    EXPECT_EQ(hitTest(m, 4920 + 10, 1920 + 10), Hit::onCard({2, 5}));
    // This point used to hit the 5 at the row top; with the stack gone it reaches the place image
    // under it.
    EXPECT_EQ(hitTest(m, 3960 + 10, 1680 + 10), (Hit{Hit::Kind::Place, {}, 3})) << "the old place is empty";
}

TEST(AceClick, TheTwoOnABottomRowCardTakesItAlong)
{
    // The 2 lies one strip of 240 below the 3 in the same column. The 4 is next in rank but stands
    // one column further, so it is no part of the stack.
    TableModel m = tableWith({{{4, 3}, 1080, 6360}, {{4, 2}, 1080, 6600}, {{4, 4}, 2040, 6360}});
    ASSERT_TRUE(selectByClick(m, {4, 2}));

    EXPECT_TRUE(onCardClick(m, aceOf(4)).moved);

    EXPECT_EQ(m.cardLeft(4, 3), 4920);
    EXPECT_EQ(m.cardTop(4, 3), 5040);
    EXPECT_EQ(m.cardLeft(4, 2), 4920);
    EXPECT_EQ(m.cardTop(4, 2), 5040);
    // As with the longer stack, the base card ends in front of the 2.
    EXPECT_GT(m.stacking(4, 3), m.stacking(4, 2));
    EXPECT_EQ(m.cardLeft(4, 4), 2040) << "the run ends at the base card";
    EXPECT_EQ(m.cardTop(4, 4), 6360);
}

TEST(AceClick, ATwoSelectedBeforeANewDealStillGoesOntoItsAce)
{
    // The ace does not look at the frame, which the deal has cleared.
    TableModel m = tableWith({{{3, 2}, 9720, 3240}});
    ASSERT_TRUE(selectByClick(m, {3, 2}));
    // There are 48 slots, one for each card but the four aces. Filling from the back gives 48, 47
    // and so on down to 1, a fixed script that makes the deal repeatable.
    std::vector<int> slots(48);
    std::iota(slots.rbegin(), slots.rend(), 1);
    testing::ScriptedRandom scripted(slots);
    rasklad(m, scripted);
    // The deal leaves the selection standing but clears the frame; the test depends on these two
    // disagreeing.
    ASSERT_EQ(m.selState, 2);
    ASSERT_FALSE(m.framed(3, 2));

    EXPECT_TRUE(onCardClick(m, aceOf(3)).moved);

    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.cardLeft(3, 2), 4920);
    // Row 3 starts at 3240, and 240 more gives the foundation's 3480, wherever the deal had put
    // the 2.
    EXPECT_EQ(m.cardTop(3, 2), 3480);
}

}  // namespace
}  // namespace ravo
