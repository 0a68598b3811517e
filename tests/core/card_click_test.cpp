/*
 * Plays single clicks and pairs of clicks on small hand-made tables and checks what onCardClick
 * returns and what it leaves in the TableModel. The first click selects a card, which sets its
 * frame and turns selState from 1 to 2; the second drops the selection, is refused, or moves the
 * card and whatever belongs to its stack. Each placed card is given as row and column, then Left
 * and Top. Tests of the second click begin with selectByClick, which has a test of its own because
 * the others rest on it.
 */
#include <gtest/gtest.h>

#include "case_name.h"
#include "play/card_click.h"
#include "selected_table.h"
#include "table_fixture.h"

namespace ravo {
namespace {

using ravo::testing::selectByClick;

using testing::Placed;
using testing::tableWith;

// The table lists only the cards that matter to the rule. selected and notice are separate because
// a click can be refused without a message.
struct SelectionCase {
    const char* name;
    std::vector<Placed> table;
    CardId clicked;
    bool selected;
    Notice notice;
};

using ravo::testing::PrintTo;

class Selection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, FollowsTheRules)
{
    const SelectionCase& c = GetParam();
    TableModel m = tableWith(c.table);
    // A copy from before the click, so that the positions of all the cards can be compared and not
    // just those of the clicked one.
    const TableModel before = m;
    const Outcome outcome = onCardClick(m, c.clicked);
    EXPECT_EQ(outcome.notice, c.notice);
    EXPECT_FALSE(outcome.moved);
    // 2 means that a card is selected and the next click names its destination; 1 means that the
    // next click selects.
    EXPECT_EQ(m.selState, c.selected ? 2 : 1);
    EXPECT_EQ(m.framed[c.clicked], c.selected);
    EXPECT_EQ(m.cardLeft, before.cardLeft);
    EXPECT_EQ(m.cardTop, before.cardTop);
    // Recorded even when refused.
    EXPECT_EQ(m.selCard, c.clicked);
    EXPECT_EQ(m.selRow, c.clicked.row);
    EXPECT_EQ(m.selCol, c.clicked.col);
}

// Lefts below 4920 are the left half, where a smaller Left lies further out; above it a larger one
// does. Only cards at the same Top compete: at 1680 a card at 120 blocks one at 1080, but a card
// at 1920 does not. A card covers another at the same Left when it lies 240 lower, as 360 does to
// 120. Cards in the column at 4920 are refused silently at a stacked top.
INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        SelectionCase{"OutermostLeft", {{{1, 5}, 120, 1680}, {{2, 5}, 1080, 1680}}, {1, 5}, true, Notice::None},
        SelectionCase{"NotOutermostLeft", {{{1, 5}, 120, 1680}, {{2, 5}, 1080, 1680}}, {2, 5}, false,
                      Notice::WrongStep},
        SelectionCase{"OutermostRight", {{{1, 5}, 9720, 120}, {{2, 5}, 8760, 120}}, {1, 5}, true, Notice::None},
        SelectionCase{"NotOutermostRight", {{{1, 5}, 9720, 120}, {{2, 5}, 8760, 120}}, {2, 5}, false,
                      Notice::WrongStep},
        SelectionCase{"FurtherOutButOneRowLowerDoesNotCount",
                      {{{1, 5}, 120, 1920}, {{2, 5}, 1080, 1680}}, {2, 5}, true, Notice::None},
        SelectionCase{"OtherSideDoesNotCount", {{{1, 5}, 9720, 1680}, {{2, 5}, 3960, 1680}}, {2, 5}, true,
                      Notice::None},
        SelectionCase{"CoveredBaseCard", {{{1, 5}, 120, 120}, {{1, 6}, 120, 360}}, {1, 5}, false,
                      Notice::WrongStep},
        SelectionCase{"FrontOfAStackWhateverLiesFurtherOut",
                      {{{1, 5}, 3000, 120}, {{1, 6}, 3000, 360}, {{2, 9}, 120, 360}}, {1, 6}, true,
                      Notice::None},
        SelectionCase{"FoundationCardSilentlyRefused", {{{1, 2}, 4920, 360}}, {1, 2}, false, Notice::None},
        SelectionCase{"CardOnTheCentreCellCardSilentlyRefused",
                      {{{1, 7}, 4920, 6360}, {{1, 8}, 4920, 6600}}, {1, 8}, false, Notice::None},
        SelectionCase{"CentreCellCardOneSideEmpty", {{{1, 7}, 4920, 6360}, {{2, 7}, 1080, 6360}}, {1, 7}, true,
                      Notice::None},
        SelectionCase{"CentreCellCardEnclosed",
                      {{{1, 7}, 4920, 6360}, {{2, 7}, 1080, 6360}, {{3, 7}, 8760, 6360}}, {1, 7}, false,
                      Notice::WrongStep},
        SelectionCase{"CentreCellCardCovered", {{{1, 7}, 4920, 6360}, {{1, 8}, 4920, 6600}}, {1, 7}, false,
                      Notice::WrongStep}),
    ravo::testing::CaseName());

TEST(CardClick, BeforeTheFirstDealEveryNonAceCardAsksForANewGame)
{
    TableModel m;
    // start without a deal leaves the table in the state in which card clicks ask for a new game.
    start(m);
    const Outcome outcome = onCardClick(m, {3, 7});
    EXPECT_EQ(outcome.notice, Notice::NewGameFirst);
    EXPECT_EQ(m.selState, 1);
    EXPECT_FALSE(m.framed(3, 7));
    // An ace click is not a card click of that kind.
    EXPECT_EQ(onCardClick(m, {3, 1}).notice, Notice::NoSelect);
}

// The rule tests start with selectByClick: it must fail where the click
// selects nothing, or those tests would run on from a wrong table.
TEST(SelectByClick, FailsWhereTheClickSelectsNothingAndNamesTheCard)
{
    // The 6 lies 240 below the 5 at the same Left and covers it, so the click is refused with a
    // notice and the helper has to name the card.
    TableModel covered = tableWith({{{1, 5}, 120, 120}, {{1, 6}, 120, 360}});
    const ::testing::AssertionResult refused = selectByClick(covered, {1, 5});
    EXPECT_FALSE(refused);
    EXPECT_NE(std::string(refused.message()).find("Im1_5"), std::string::npos) << refused.message();

    // This refusal carries Notice::None, so the helper cannot go by the notice alone; it has to
    // see whether the card became selected.
    TableModel foundation = tableWith({{{1, 2}, 4920, 360}});
    EXPECT_FALSE(selectByClick(foundation, {1, 2})) << "refused without a message";

    TableModel beforeDeal;
    start(beforeDeal);
    EXPECT_FALSE(selectByClick(beforeDeal, {1, 5}));

    TableModel open = tableWith({{{1, 5}, 120, 120}});
    EXPECT_TRUE(selectByClick(open, {1, 5}));
    EXPECT_FALSE(selectByClick(open, {1, 5})) << "a second click drops the selection";
}

TEST(CardClick, ClickingTheSelectedCardAgainDropsItSilently)
{
    TableModel m = tableWith({{{1, 5}, 120, 120}});
    ASSERT_TRUE(selectByClick(m, {1, 5}));
    // A default Outcome has no notice and no move, so comparing with it checks both at once.
    EXPECT_EQ(onCardClick(m, {1, 5}), Outcome{});
    EXPECT_EQ(m.selState, 1);
    EXPECT_FALSE(m.framed(1, 5));
}

TEST(CardClick, ASelectionWhoseFrameWasClearedIsLostOnTheNextClick)
{
    TableModel m = tableWith({{{1, 5}, 120, 120}, {{1, 6}, 9720, 120}});
    ASSERT_TRUE(selectByClick(m, {1, 5}));
    // selState stays 2 while the frame is gone. The next click is therefore still taken as a
    // destination, and it has to end the selection instead of moving the 5.
    m.framed(1, 5) = false;  // as a new deal leaves it
    // The 6 is one rank up, uncovered and outermost, so it would accept the 5 if the frame were
    // still there. The refusal comes from the lost frame alone.
    EXPECT_EQ(onCardClick(m, {1, 6}).notice, Notice::WrongStep);
    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.cardLeft(1, 5), 120);
    EXPECT_TRUE(selectByClick(m, {1, 6}));
}

// landLeft and landTop are read only when accepted is true; refused cases fill them with 0.
struct DestinationCase {
    const char* name;
    std::vector<Placed> table;
    CardId selected;
    CardId target;
    bool accepted;
    int landLeft;
    int landTop;
};

class Destination : public ::testing::TestWithParam<DestinationCase> {};

// A refused destination keeps the selection, so another target can be clicked at once. An accepted
// one clears it and brings the moved card to the front.
TEST_P(Destination, IsCheckedInOrderAndMovesTheCard)
{
    const DestinationCase& c = GetParam();
    TableModel m = tableWith(c.table);
    ASSERT_TRUE(selectByClick(m, c.selected)) << "the selected card must be selectable";
    const TableModel before = m;
    const Outcome outcome = onCardClick(m, c.target);
    if (!c.accepted) {
        EXPECT_EQ(outcome.notice, Notice::WrongStep);
        EXPECT_EQ(m.selState, 2);
        EXPECT_TRUE(m.framed[c.selected]);
        EXPECT_EQ(m.cardLeft, before.cardLeft);
        EXPECT_EQ(m.cardTop, before.cardTop);
        return;
    }
    EXPECT_TRUE(outcome.moved);
    EXPECT_EQ(m.selState, 1);
    EXPECT_FALSE(m.framed[c.selected]);
    EXPECT_EQ(m.cardLeft[c.selected], c.landLeft);
    EXPECT_EQ(m.cardTop[c.selected], c.landTop);
    EXPECT_EQ(m.stacking[c.selected], m.frontmost);
}

// A card lands at the stacked top of the target's row: onto a 6 at 1680 it goes to 1920, and onto
// one already at 1920 it also goes to 1920. A card from an upper row may not go onto a card at
// 6360, but may join a stack at 6600; one that already lies in the bottom row may do both.
INSTANTIATE_TEST_SUITE_P(
    Cases, Destination,
    ::testing::Values(
        DestinationCase{"OneRankUpOntoARowCard", {{{1, 5}, 120, 120}, {{1, 6}, 9720, 1680}}, {1, 5}, {1, 6}, true,
                        9720, 1920},
        DestinationCase{"OneRankDownOntoARowCard", {{{1, 7}, 120, 120}, {{1, 6}, 9720, 1680}}, {1, 7}, {1, 6},
                        true, 9720, 1920},
        DestinationCase{"OntoAStackedCardLandsOnIt",
                        {{{1, 7}, 120, 120}, {{1, 4}, 9720, 1680}, {{1, 5}, 9720, 1920}, {{1, 6}, 9720, 1920}},
                        {1, 7}, {1, 6}, true, 9720, 1920},
        DestinationCase{"RanksTwoApart", {{{1, 5}, 120, 120}, {{1, 7}, 9720, 1680}}, {1, 5}, {1, 7}, false, 0, 0},
        DestinationCase{"OtherSuit", {{{1, 5}, 120, 120}, {{2, 6}, 9720, 1680}}, {1, 5}, {2, 6}, false, 0, 0},
        DestinationCase{"CoveredDestination",
                        {{{1, 5}, 120, 120}, {{1, 6}, 9720, 1680}, {{1, 7}, 9720, 1920}}, {1, 5}, {1, 6}, false,
                        0, 0},
        DestinationCase{"DestinationNotOutermost",
                        {{{1, 5}, 120, 120}, {{1, 6}, 8760, 1680}, {{2, 9}, 9720, 1680}}, {1, 5}, {1, 6}, false,
                        0, 0},
        DestinationCase{"FoundationWhateverLiesAtItsHeight",
                        {{{1, 3}, 9720, 120}, {{1, 2}, 4920, 360}, {{2, 9}, 120, 360}}, {1, 3}, {1, 2}, true,
                        4920, 360},
        DestinationCase{"UpperRowCardOntoTheBottomRow", {{{1, 5}, 120, 120}, {{1, 6}, 1080, 6360}}, {1, 5},
                        {1, 6}, false, 0, 0},
        DestinationCase{"UpperRowCardOntoABottomStack",
                        {{{1, 5}, 120, 120}, {{1, 7}, 1080, 6360}, {{1, 6}, 1080, 6600}}, {1, 5}, {1, 6}, true,
                        1080, 6600},
        DestinationCase{"BottomRowCardOntoTheBottomRow", {{{1, 5}, 8760, 6360}, {{1, 6}, 1080, 6360}}, {1, 5},
                        {1, 6}, true, 1080, 6600},
        DestinationCase{"CentreCellJudgedAgainstTheLeftHalf",
                        {{{1, 5}, 120, 120}, {{1, 6}, 4920, 6360}, {{2, 9}, 1080, 6600}, {{3, 9}, 8760, 6360}},
                        {1, 5}, {1, 6}, false, 0, 0},
        DestinationCase{"StripOfACoveredBaseCard",
                        {{{1, 5}, 120, 120}, {{1, 4}, 9720, 1680}, {{1, 3}, 9720, 1920}}, {1, 5}, {1, 4}, false,
                        0, 0}),
    ravo::testing::CaseName());

TEST(RunMove, TheWholeStackGoesAndItsBaseEndsInFront)
{
    // 7 at the row top, 6 and 5 on it; the 5 is clicked onto the 4.
    TableModel m = tableWith({{{2, 7}, 120, 1680}, {{2, 6}, 120, 1920}, {{2, 5}, 120, 1920}, {{2, 4}, 9720, 120}});
    ASSERT_TRUE(selectByClick(m, {2, 5}));
    ASSERT_TRUE(onCardClick(m, {2, 4}).moved);
    // The 4 lay at 120, so all three cards share the stacked top 360 and only their stacking order
    // tells which one shows.
    for (int c : {5, 6, 7}) {
        EXPECT_EQ(m.cardLeft(2, c), 9720);
        EXPECT_EQ(m.cardTop(2, c), 360);
        EXPECT_FALSE(m.framed(2, c));
    }
    // The order turns over in the move: the 5 was in front before, and now the 7 is, so the new
    // stack runs 4, 5, 6, 7 from its base to its front card.
    EXPECT_GT(m.stacking(2, 7), m.stacking(2, 6));
    EXPECT_GT(m.stacking(2, 6), m.stacking(2, 5));
}

TEST(RunMove, WithoutABaseCardTheSelectedCardMovesAlone)
{
    // Cannot arise in play: a card at a stacked top with nothing of its suit under it.
    TableModel m = tableWith({{{2, 5}, 120, 1920}, {{2, 4}, 9720, 120}, {{2, 6}, 3000, 120}});
    ASSERT_TRUE(selectByClick(m, {2, 5}));
    ASSERT_TRUE(onCardClick(m, {2, 4}).moved);
    // The search for a base has to match the column as well as the suit: the 6 lies at 3000, not
    // at 120, and stays behind.
    EXPECT_EQ(m.cardLeft(2, 5), 9720);
    EXPECT_EQ(m.cardLeft(2, 6), 3000);
    // The ace of the suit lies at 1680, the row top that belongs to 1920, but in the ace column,
    // so it must not be taken for the base.
    EXPECT_EQ(m.cardLeft(2, 1), 4920);
    EXPECT_EQ(m.cardTop(2, 1), 1680);
}

}  // namespace
}  // namespace ravo
