/*
 * Calls the prov checks one at a time on hand-made tables, then sends refused and accepted
 * destinations through onCardClick. A check reads the selected and the target card from the
 * TableModel and answers 1 to refuse or 0 to let the step pass; prov3 instead returns the Top at
 * which a card lands. Direct calls bypass the click handler, so those tests fill in the selection
 * and target fields themselves. The later tests look at the handler: a refusal leaves the table
 * and the selection alone, and the target fields are written in a fixed order that shows how far a
 * click got.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "play/card_click.h"
#include "play/checks.h"
#include "rule_table.h"
#include "selected_table.h"

namespace ravo {
namespace {

using ravo::testing::selectByClick;

using testing::Placed;
using testing::tableWith;

// One answer of one check: S is the selected card, T the destination card.
struct CheckCase {
    const char* name;
    // The checks share one signature, so a single test body serves them all and each case says
    // which one to call.
    int (*check)(const TableModel&);
    std::vector<Placed> table;
    CardId s;
    CardId t;  // left out for the checks that look at S alone
    // 1 refuses the step, 0 lets it go on to the next check.
    int answer;
};

using ravo::testing::PrintTo;

class MoveCheck : public ::testing::TestWithParam<CheckCase> {};

// The checks are called without a click before them, so a table may hold a selection that the
// click handler would never have allowed. That way each rule can be tried apart from the others.
TEST_P(MoveCheck, AnswersAsTheRuleSays)
{
    const CheckCase& c = GetParam();
    TableModel m = tableWith(c.table);
    // A target that is left out stays an invalid CardId. The selected card stands in for it, so
    // the target fields never hold a row or column outside the table.
    const CardId t = c.t.isValid() ? c.t : c.s;
    // The model holds the selection twice, as row and column and as a card. Both have to name the
    // same card, or the answer would depend on which of them a check reads.
    m.selRow = static_cast<std::int16_t>(c.s.row);
    m.selCol = static_cast<std::int16_t>(c.s.col);
    m.selCard = c.s;
    m.tgtRow = static_cast<std::int16_t>(t.row);
    m.tgtCol = static_cast<std::int16_t>(t.col);
    m.tgtCard = t;
    EXPECT_EQ(c.check(m), c.answer);
}

// Same suit and neighbouring ranks, so that in the click tests further down a refusal of this pair
// comes from where the cards lie and not from suit or rank.
const CardId kS{1, 5};
const CardId kT{1, 6};

// prov1 asks whether the selected card is blocked. At Top 1680 a card at 1080 lies further out
// than one at 2040 and gives 1; the same card at 1920, or one at 3000, gives 0. In the right half
// the comparison turns round: 8760 blocks 6840, 5880 does not. A card of whatever suit at the same
// Left and 240 lower covers it, so 360 covers 120. A card in the centre cell with neighbours on
// both sides still passes here.
INSTANTIATE_TEST_SUITE_P(
    prov1, MoveCheck,
    ::testing::Values(
        CheckCase{"NotOutermostInTheLeftHalf", prov1, {{kS, 2040, 1680}, {{2, 9}, 1080, 1680}}, kS, {}, 1},
        CheckCase{"ACardFurtherOutAtTheStackedTopDoesNotCount", prov1,
                  {{kS, 2040, 1680}, {{2, 9}, 1080, 1920}}, kS, {}, 0},
        CheckCase{"ACardFurtherInDoesNotCount", prov1, {{kS, 2040, 1680}, {{2, 9}, 3000, 1680}}, kS, {}, 0},
        CheckCase{"TheOtherHalfDoesNotCount", prov1, {{kS, 2040, 1680}, {{2, 9}, 9720, 1680}}, kS, {}, 0},
        CheckCase{"NotOutermostInTheRightHalf", prov1, {{kS, 6840, 1680}, {{2, 9}, 8760, 1680}}, kS, {}, 1},
        CheckCase{"ARightHalfCardFurtherInDoesNotCount", prov1, {{kS, 6840, 1680}, {{2, 9}, 5880, 1680}}, kS,
                  {}, 0},
        CheckCase{"OutermostItself", prov1, {{kS, 120, 4800}, {{2, 9}, 1080, 4800}}, kS, {}, 0},
        CheckCase{"CoveredByACardOfItsSuit", prov1, {{kS, 3000, 120}, {kT, 3000, 360}}, kS, {}, 1},
        CheckCase{"CoveredByACardOfAnotherSuit", prov1, {{kS, 3000, 120}, {{3, 4}, 3000, 360}}, kS, {}, 1},
        CheckCase{"AStackedCardBesideItDoesNotCover", prov1, {{kS, 3000, 120}, {kT, 2040, 360}}, kS, {}, 0},
        CheckCase{"BottomRowNotOutermost", prov1, {{kS, 2040, 6360}, {{2, 9}, 1080, 6360}}, kS, {}, 1},
        CheckCase{"CentreCellCardCovered", prov1, {{kS, 4920, 6360}, {kT, 4920, 6600}}, kS, {}, 1},
        CheckCase{"CentreCellCardBetweenBothSidesIsLeftToProv7", prov1,
                  {{kS, 4920, 6360}, {{2, 9}, 1080, 6360}, {{3, 9}, 8760, 6360}}, kS, {}, 0},
        // Aces are never looked at, even moved where a card would block.
        CheckCase{"AnAceFurtherOutIsNotLookedAt", prov1, {{kS, 2040, 1680}, {{2, 1}, 1080, 1680}}, kS, {}, 0},
        CheckCase{"AnAceOnItIsNotLookedAt", prov1, {{kS, 2040, 1680}, {{3, 1}, 2040, 1920}}, kS, {}, 0}),
    ravo::testing::CaseName());

// Stands at Left 4920 and Top 6360, the centre cell of the bottom row, in all but one of the prov7
// cases.
const CardId kCentre{1, 7};

// prov7 answers 1 only when the selected card is in the centre cell and other cards lie both left
// and right of it at Top 6360. One empty side is enough for 0, cards at 6600 do not count, and a
// selected card at 3960 is outside the ace column, so the question does not arise. Each ace case
// puts an ace where another card would have closed that side.
INSTANTIATE_TEST_SUITE_P(
    prov7, MoveCheck,
    ::testing::Values(
        CheckCase{"CardsOnBothSides", prov7,
                  {{kCentre, 4920, 6360}, {{2, 7}, 1080, 6360}, {{3, 7}, 8760, 6360}}, kCentre, {}, 1},
        CheckCase{"OnlyTheLeftSide", prov7, {{kCentre, 4920, 6360}, {{2, 7}, 1080, 6360}}, kCentre, {}, 0},
        CheckCase{"OnlyTheRightSide", prov7, {{kCentre, 4920, 6360}, {{3, 7}, 5880, 6360}}, kCentre, {}, 0},
        CheckCase{"AloneInTheBottomRow", prov7, {{kCentre, 4920, 6360}}, kCentre, {}, 0},
        CheckCase{"BothSidesOnlyAtTheStackedTop", prov7,
                  {{kCentre, 4920, 6360}, {{2, 7}, 1080, 6600}, {{3, 7}, 8760, 6600}}, kCentre, {}, 0},
        CheckCase{"NotInTheAceColumn", prov7,
                  {{kCentre, 3960, 6360}, {{2, 7}, 1080, 6360}, {{3, 7}, 8760, 6360}}, kCentre, {}, 0},
        CheckCase{"AcesAreNotLookedAt", prov7,
                  {{kCentre, 4920, 6360}, {{2, 1}, 1080, 6360}, {{3, 1}, 8760, 6360}}, kCentre, {}, 0},
        CheckCase{"AnAceOnTheRightIsNotLookedAt", prov7,
                  {{kCentre, 4920, 6360}, {{2, 7}, 1080, 6360}, {{3, 1}, 8760, 6360}}, kCentre, {}, 0},
        CheckCase{"AnAceOnTheLeftIsNotLookedAt", prov7,
                  {{kCentre, 4920, 6360}, {{2, 1}, 1080, 6360}, {{3, 7}, 8760, 6360}}, kCentre, {}, 0}),
    ravo::testing::CaseName());

// prov10 asks whether the target is covered. A target at 120 is covered by a card at the same Left
// with Top 360, but not by one at 360 in the next column or by one at 1680 in its own. Targets
// that are already at a stacked top pass here even though other cards of the stack share their
// exact place.
INSTANTIATE_TEST_SUITE_P(
    prov10, MoveCheck,
    ::testing::Values(
        CheckCase{"FrontCardOfAFoundation", prov10,
                  {{kS, 120, 120}, {{1, 2}, 4920, 360}, {{1, 3}, 4920, 360}, {{1, 4}, 4920, 360}}, {1, 5},
                  {1, 4}, 0},
        CheckCase{"FrontCardOfAStack", prov10, {{kS, 9720, 120}, {{1, 8}, 120, 120}, {{1, 7}, 120, 360}}, kS,
                  {1, 7}, 0},
        CheckCase{"BaseCardWithACardOnIt", prov10, {{{1, 9}, 120, 120}, {kT, 9720, 120}, {{1, 8}, 120, 360}},
                  kT, {1, 9}, 1},
        CheckCase{"AStackedCardBesideItDoesNotCover", prov10,
                  {{{1, 9}, 120, 120}, {{1, 8}, 9720, 120}, {{2, 8}, 1080, 360}}, {1, 8}, {1, 9}, 0},
        CheckCase{"ACardOneRowLowerDoesNotCover", prov10,
                  {{{1, 9}, 120, 120}, {{1, 8}, 9720, 120}, {{2, 8}, 120, 1680}}, {1, 8}, {1, 9}, 0},
        CheckCase{"CentreCellCardWithACardOnIt", prov10,
                  {{kS, 120, 120}, {kT, 4920, 6360}, {{1, 7}, 4920, 6600}}, kS, kT, 1},
        CheckCase{"AnAceOnItIsNotLookedAt", prov10, {{{1, 9}, 120, 120}, {{1, 8}, 9720, 120}, {{3, 1}, 120, 360}},
                  {1, 8}, {1, 9}, 0}),
    ravo::testing::CaseName());

// Ranks only: where the cards lie does not matter.
INSTANTIATE_TEST_SUITE_P(
    prov4, MoveCheck,
    ::testing::Values(CheckCase{"FiveOntoSix", prov4, {}, {1, 5}, {1, 6}, 0},
                      CheckCase{"SevenOntoSix", prov4, {}, {1, 7}, {1, 6}, 0},
                      CheckCase{"FiveOntoSeven", prov4, {}, {1, 5}, {1, 7}, 1},
                      CheckCase{"TwoOntoThree", prov4, {}, {2, 2}, {2, 3}, 0},
                      CheckCase{"KingOntoQueen", prov4, {}, {3, 13}, {3, 12}, 0},
                      CheckCase{"QueenOntoKing", prov4, {}, {3, 12}, {3, 13}, 0},
                      CheckCase{"TwoOntoKingDoesNotWrap", prov4, {}, {4, 2}, {4, 13}, 1},
                      CheckCase{"KingOntoTwoDoesNotWrap", prov4, {}, {4, 13}, {4, 2}, 1},
                      CheckCase{"SameRank", prov4, {}, {1, 6}, {2, 6}, 1}),
    ravo::testing::CaseName());

// prov2 asks whether the target is outermost among the cards at its own Top. In the left half 120
// beats 1080, in the right half 9720 beats 8760. Stacked tops of the upper four rows pass without
// a comparison, but 6600 in the bottom row is compared: a target at 6840 is refused because of a
// card at 8760, and not because of one at 5880. A target at 4920 counts as left half, so a card at
// 1080 refuses it and one at 8760 does not.
INSTANTIATE_TEST_SUITE_P(
    prov2, MoveCheck,
    ::testing::Values(
        // The ace column is judged against the left half; its stacked tops of
        // rows 1 to 4 never refuse.
        CheckCase{"FoundationFrontCardWithCardsAtItsHeightInTheLeftHalf", prov2,
                  {{{1, 3}, 9720, 120}, {{1, 2}, 4920, 360}, {{2, 9}, 120, 360}, {{3, 9}, 2040, 360}}, {1, 3},
                  {1, 2}, 0},
        CheckCase{"FoundationFrontCardWithACardAtItsHeightInTheRightHalf", prov2,
                  {{{1, 3}, 120, 120}, {{1, 2}, 4920, 360}, {{2, 9}, 9720, 360}}, {1, 3}, {1, 2}, 0},
        CheckCase{"CentreCellCardWithALeftHalfCard", prov2,
                  {{kS, 120, 120}, {kT, 4920, 6360}, {{2, 9}, 1080, 6360}}, kS, kT, 1},
        CheckCase{"CentreCellCardWithRightHalfCardsOnly", prov2,
                  {{kS, 120, 120}, {kT, 4920, 6360}, {{3, 9}, 5880, 6360}, {{3, 10}, 8760, 6360}}, kS, kT, 0},
        CheckCase{"CentreCellCardWithCardsInBothHalves", prov2,
                  {{kS, 120, 120}, {kT, 4920, 6360}, {{2, 9}, 3960, 6360}, {{3, 9}, 8760, 6360}}, kS, kT, 1},
        CheckCase{"CardOnTheCentreCellCardWithALeftHalfCardAtItsTop", prov2,
                  {{kS, 120, 120}, {{1, 7}, 4920, 6360}, {kT, 4920, 6600}, {{2, 9}, 1080, 6600}}, kS, kT, 1},
        CheckCase{"CardOnTheCentreCellCardWithARightHalfCardAtItsTop", prov2,
                  {{kS, 120, 120}, {{1, 7}, 4920, 6360}, {kT, 4920, 6600}, {{2, 9}, 8760, 6600}}, kS, kT, 0},
        CheckCase{"BottomStackedTopRightWithACardFurtherRight", prov2,
                  {{kS, 120, 120}, {kT, 6840, 6600}, {{2, 9}, 8760, 6600}}, kS, kT, 1},
        CheckCase{"BottomStackedTopRightWithACardFurtherIn", prov2,
                  {{kS, 120, 120}, {kT, 6840, 6600}, {{2, 9}, 5880, 6600}}, kS, kT, 0},
        CheckCase{"BottomStackedTopRightWithACardFurtherRightAtTheRowTop", prov2,
                  {{kS, 120, 120}, {kT, 6840, 6600}, {{2, 9}, 8760, 6360}}, kS, kT, 0},
        CheckCase{"BottomStackedTopLeftWithACardFurtherOut", prov2,
                  {{kS, 120, 120}, {kT, 2040, 6600}, {{2, 9}, 1080, 6600}}, kS, kT, 1},
        CheckCase{"BottomRowTopWithACardFurtherIn", prov2,
                  {{kS, 8760, 6360}, {kT, 1080, 6360}, {{2, 9}, 2040, 6360}}, kS, kT, 0},
        CheckCase{"RowTopLeftNotOutermost", prov2, {{kS, 9720, 120}, {kT, 1080, 1680}, {{2, 9}, 120, 1680}}, kS,
                  kT, 1},
        CheckCase{"RowTopLeftOutermost", prov2, {{kS, 9720, 120}, {kT, 120, 1680}, {{2, 9}, 1080, 1680}}, kS, kT,
                  0},
        CheckCase{"RowTopRightNotOutermost", prov2, {{kS, 120, 120}, {kT, 8760, 3240}, {{2, 9}, 9720, 3240}}, kS,
                  kT, 1},
        CheckCase{"RowTopRightWithALeftHalfCardAtItsTop", prov2,
                  {{kS, 120, 120}, {kT, 8760, 3240}, {{2, 9}, 120, 3240}}, kS, kT, 0},
        CheckCase{"StackedTop360NeedsNoTest", prov2, {{kS, 9720, 1680}, {kT, 1080, 360}, {{2, 9}, 120, 360}}, kS,
                  kT, 0},
        CheckCase{"StackedTop1920NeedsNoTest", prov2, {{kS, 120, 120}, {kT, 8760, 1920}, {{2, 9}, 9720, 1920}},
                  kS, kT, 0},
        CheckCase{"StackedTop3480NeedsNoTest", prov2, {{kS, 9720, 120}, {kT, 1080, 3480}, {{2, 9}, 120, 3480}},
                  kS, kT, 0},
        CheckCase{"StackedTop5040NeedsNoTest", prov2, {{kS, 120, 120}, {kT, 8760, 5040}, {{2, 9}, 9720, 5040}},
                  kS, kT, 0},
        // The ace at the same Top lies further in on either side.
        CheckCase{"TheAceBesideARightHalfCardDoesNotCount", prov2, {{kS, 120, 120}, {kT, 5880, 1680}}, kS, kT,
                  0},
        CheckCase{"TheAceBesideALeftHalfCardDoesNotCount", prov2, {{kS, 120, 120}, {kT, 3960, 1680}}, kS, kT,
                  0}),
    ravo::testing::CaseName());

// prov5 keeps cards of the upper rows off the row top of the bottom row. From 5040 onto 6360 the
// answer is 1, onto 6600 it is 0. A selected card that already lies at 6360 or 6600 may go onto
// 6360, whether it comes from the centre cell or from a side.
INSTANTIATE_TEST_SUITE_P(
    prov5, MoveCheck,
    ::testing::Values(
        CheckCase{"FromAFourthRowStackOntoTheBottomRowTop", prov5, {{kS, 120, 5040}, {kT, 2040, 6360}}, kS, kT,
                  1},
        CheckCase{"FromAFourthRowStackOntoTheBottomStackedTop", prov5, {{kS, 120, 5040}, {kT, 2040, 6600}}, kS,
                  kT, 0},
        CheckCase{"FromTheFirstRowOntoTheBottomRowTop", prov5, {{kS, 120, 120}, {kT, 2040, 6360}}, kS, kT, 1},
        CheckCase{"FromTheFourthRowTopOntoTheCentreCellCard", prov5, {{kS, 120, 4800}, {kT, 4920, 6360}}, kS, kT,
                  1},
        CheckCase{"FromTheBottomRowTopOntoTheBottomRowTop", prov5, {{kS, 1080, 6360}, {kT, 2040, 6360}}, kS, kT,
                  0},
        CheckCase{"FromTheBottomStackedTopOntoTheBottomRowTop", prov5, {{kS, 1080, 6600}, {kT, 2040, 6360}}, kS,
                  kT, 0},
        CheckCase{"FromTheCentreCellOntoTheBottomRowTop", prov5, {{kS, 4920, 6360}, {kT, 2040, 6360}}, kS, kT,
                  0},
        CheckCase{"BetweenUpperRows", prov5, {{kS, 120, 4800}, {kT, 9720, 4800}}, kS, kT, 0}),
    ravo::testing::CaseName());

// Only the Top of the destination varies, since Left plays no part in what is expected.
struct LandingCase {
    int destinationTop;
    int landingTop;  // 0: no answer
};

// Without this a failed case would be printed as raw bytes, as the struct has no output operator.
void PrintTo(const LandingCase& c, std::ostream* os) { *os << "destination Top " << c.destinationTop; }

class prov3Landing : public ::testing::TestWithParam<LandingCase> {};

// prov3 does not judge the move; it turns the target's Top into the landing Top. The selected card
// stays at 120 throughout, so the result can follow only from the target.
TEST_P(prov3Landing, IsTheStackedTopOfTheDestinationsRow)
{
    const LandingCase c = GetParam();
    TableModel m = tableWith({{kS, 120, 120}, {kT, 9720, c.destinationTop}});
    // Row 1 with columns 5 and 6 repeats kS and kT as numbers, so both forms of each card agree.
    m.selRow = 1;
    m.selCol = 5;
    m.selCard = kS;
    m.tgtRow = 1;
    m.tgtCol = 6;
    m.tgtCard = kT;
    EXPECT_EQ(prov3(m), c.landingTop);
}

// The row tops lie 1560 apart, from 120 to 6360, and each has its stacked top 240 lower. Both
// members of a pair give the lower one: 3240 and 3480 both lead to 3480. A Top between rows, such
// as 1800, or 240 below the last stacked top, such as 6840, gives 0.
INSTANTIATE_TEST_SUITE_P(EveryTableTop, prov3Landing,
                         ::testing::Values(LandingCase{120, 360}, LandingCase{360, 360}, LandingCase{1680, 1920},
                                           LandingCase{1920, 1920}, LandingCase{3240, 3480},
                                           LandingCase{3480, 3480}, LandingCase{4800, 5040},
                                           LandingCase{5040, 5040}, LandingCase{6360, 6600},
                                           LandingCase{6600, 6600},
                                           // Not on the table: no answer.
                                           LandingCase{0, 0}, LandingCase{1800, 0}, LandingCase{6840, 0},
                                           LandingCase{testing::kParked, 0}),
                         [](const ::testing::TestParamInfo<LandingCase>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so a Top can be listed only once and must not be
                             // negative.
                             return "top" + std::to_string(info.param.destinationTop);
                         });

// The destination click through the card handler. Whatever check refuses,
// the step is wrong and nothing on the table changes; the destination is
// recorded (tgtCard from the first step, tgtRow and tgtCol once the lost
// selection has been ruled out), tgtLeft only when the move is carried out.
struct RefusalCase {
    // There is no expected answer among the fields, because every case has to end in the same way.
    const char* name;
    std::vector<Placed> table;
    CardId selected;
    CardId target;
};

class RefusedDestination : public ::testing::TestWithParam<RefusalCase> {};

// A marker that is no Left on these tables, so a write to tgtLeft by a refused click would show.
constexpr Twips kUnsetLeft = -1;
// Markers again: if all four entries still hold 7 after the click, nothing has filled kingOut in.
constexpr std::array<int, kSuitCount> kUnsetKingOut{7, 7, 7, 7};

TEST_P(RefusedDestination, IsAWrongStepThatChangesNothing)
{
    const RefusalCase& c = GetParam();
    TableModel m = tableWith(c.table);
    ASSERT_TRUE(selectByClick(m, c.selected)) << "the selected card must be selectable";
    // Set after the selecting click, so that only the destination click can change them, and
    // before the copy is taken.
    m.tgtLeft = kUnsetLeft;
    m.kingOut = kUnsetKingOut;
    const TableModel before = m;

    const Outcome outcome = onCardClick(m, c.target);

    EXPECT_EQ(outcome, kWrongStep);
    // Still 2 with the frame on: a refusal costs the player nothing, and the same card can be
    // tried on another target.
    EXPECT_EQ(m.selState, 2);
    EXPECT_TRUE(m.framed[c.selected]);
    EXPECT_EQ(m.selected(), c.selected);
    testing::expectSameTable(before, m);
    // The target is recorded before the checks run, so it is there although the step was refused.
    EXPECT_EQ(m.tgtCard, c.target);
    EXPECT_EQ(m.tgtRow, c.target.row);
    EXPECT_EQ(m.tgtCol, c.target.col);
    EXPECT_EQ(m.tgtLeft, kUnsetLeft);
    EXPECT_EQ(m.kingOut, kUnsetKingOut) << "no end-of-game test after a refusal";
}

// Some cases break one rule, others two at once: a 6 of spades that is not outermost fails on suit
// and on place, and a 7 at 6360 fails on rank and on row. Whichever check speaks first, the player
// must see the same wrong step.
INSTANTIATE_TEST_SUITE_P(
    EveryCheckAndTheirOverlaps, RefusedDestination,
    ::testing::Values(
        RefusalCase{"CoveredDestinationOfAnotherSuit",
                    {{kS, 120, 120}, {{2, 6}, 9720, 1680}, {{2, 7}, 9720, 1920}}, kS, {2, 6}},
        RefusalCase{"CoveredDestinationOfTheSuitOneRankUp",
                    {{kS, 120, 120}, {kT, 9720, 1680}, {{1, 7}, 9720, 1920}}, kS, kT},
        RefusalCase{"AnotherSuitOneRankUp", {{kS, 120, 120}, {{2, 6}, 9720, 1680}}, kS, {2, 6}},
        RefusalCase{"AnotherSuitSameRank", {{kS, 120, 120}, {{2, 5}, 9720, 1680}}, kS, {2, 5}},
        RefusalCase{"AnotherSuitNotOutermost", {{kS, 120, 120}, {{2, 6}, 8760, 1680}, {{3, 9}, 9720, 1680}}, kS,
                    {2, 6}},
        RefusalCase{"RanksTwoApartNotOutermost", {{kS, 120, 120}, {{1, 7}, 8760, 1680}, {{3, 9}, 9720, 1680}},
                    kS, {1, 7}},
        RefusalCase{"RanksTwoApartOntoTheBottomRow", {{kS, 120, 120}, {{1, 7}, 1080, 6360}}, kS, {1, 7}},
        RefusalCase{"NotOutermostAtTheBottomRowTop", {{kS, 120, 120}, {kT, 2040, 6360}, {{3, 9}, 1080, 6360}},
                    kS, kT},
        RefusalCase{"UpperRowCardOntoTheCentreCellCard", {{kS, 120, 120}, {kT, 4920, 6360}}, kS, kT},
        RefusalCase{"CardOnTheCentreCellCardWithALeftHalfCardAtItsTop",
                    {{kS, 120, 120}, {{1, 7}, 4920, 6360}, {kT, 4920, 6600}, {{2, 9}, 1080, 6600}}, kS, kT},
        RefusalCase{"BottomStackedTopWithACardFurtherRight",
                    {{kS, 120, 120}, {{1, 7}, 6840, 6360}, {kT, 6840, 6600}, {{2, 9}, 8760, 6600}}, kS, kT},
        RefusalCase{"TheStackedRunOfAnotherSuit",
                    {{{3, 9}, 120, 1680}, {{3, 8}, 120, 1920}, {kT, 9720, 120}}, {3, 8}, kT}),
    ravo::testing::CaseName());

// GoogleTest builds a new fixture for each test, so each one starts from its own untouched table.
class DestinationFields : public ::testing::Test {
protected:
    // The 5 of hearts is selected; the 6 of hearts is a valid destination,
    // the 6 of spades a covered one.
    TableModel m = tableWith({{kS, 120, 120}, {kT, 9720, 1680}, {{2, 6}, 8760, 120}, {{2, 7}, 8760, 360}});

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its selected card.
        ASSERT_TRUE(selectByClick(m, kS));
        // Rows and columns count from 1, so a 0 found after the click means that the field was not
        // written. tgtCard has no such marker and is compared with the clicked card instead.
        m.tgtRow = 0;
        m.tgtCol = 0;
        m.tgtLeft = kUnsetLeft;
    }
    // Only the frame goes; selState stays 2 and the card stays recorded as selected. That mismatch
    // is what makes a selection lost.
    void loseTheFrame() { m.framed[kS] = false; }  // as a new deal leaves it
};

// tgtCard is written before the own-card test and the other two after it, so the click returns
// with row and column still 0.
TEST_F(DestinationFields, ClickingTheSelectedCardAgainRecordsOnlyTgtCard)
{
    EXPECT_EQ(onCardClick(m, kS), Outcome{});
    EXPECT_EQ(m.selState, 1);
    EXPECT_EQ(m.tgtCard, kS);
    EXPECT_EQ(m.tgtRow, 0);
    EXPECT_EQ(m.tgtCol, 0);
}

// With the two tests the other way round this click would end in a wrong step, although the player
// only put the card down again.
TEST_F(DestinationFields, ALostSelectionClickedAgainIsDroppedSilently)
{
    loseTheFrame();
    EXPECT_EQ(onCardClick(m, kS), Outcome{}) << "the own-card test comes before the frame test";
    EXPECT_EQ(m.selState, 1);
}

TEST_F(DestinationFields, ALostSelectionEndsBeforeTheDestinationIsRecorded)
{
    loseTheFrame();
    const TableModel before = m;
    // kT would accept the 5 if the frame were there. The wrong step and selState 1 together point
    // to the frame test, as a refusing check would leave selState at 2.
    EXPECT_EQ(onCardClick(m, kT), kWrongStep);
    EXPECT_EQ(m.selState, 1);
    testing::expectSameTable(before, m);
    EXPECT_EQ(m.tgtCard, kT);
    EXPECT_EQ(m.tgtRow, 0);
    EXPECT_EQ(m.tgtCol, 0);
}

TEST_F(DestinationFields, ALostSelectionEndsEvenOnACoveredDestination)
{
    loseTheFrame();
    // The 6 of spades at 120 is covered by the 7 at 360, so a check would refuse it with the same
    // outcome. Only selState tells the two apart: 1 from the frame test, 2 from a check.
    EXPECT_EQ(onCardClick(m, {2, 6}), kWrongStep);
    EXPECT_EQ(m.selState, 1) << "the frame test comes before the checks, which would keep the selection";
}

// The full path: the checks pass, the target's Left 9720 is stored in tgtLeft and taken over by
// the card, and the target's Top 1680 becomes the landing Top 1920.
TEST_F(DestinationFields, AnAcceptedMoveRecordsTheDestinationAndItsLeft)
{
    const Outcome outcome = onCardClick(m, kT);
    EXPECT_TRUE(outcome.moved);
    EXPECT_EQ(m.tgtCard, kT);
    EXPECT_EQ(m.tgtRow, 1);
    EXPECT_EQ(m.tgtCol, 6);
    EXPECT_EQ(m.tgtLeft, 9720);
    EXPECT_EQ(m.cardLeft[kS], 9720);
    EXPECT_EQ(m.cardTop[kS], 1920);
}

}  // namespace
}  // namespace ravo
