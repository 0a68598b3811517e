#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "layout_fixture.h"
#include "play/table_click.h"
#include "table/deal.h"
#include "table/design_layout.h"
#include "table_fixture.h"
#include "targets/focus_order.h"

namespace ravo {
namespace {

using testing::Placed;
using testing::tableWith;

Hit card(int row, int col) { return Hit::onCard(CardId{row, col}); }
Hit place(int number) { return Hit::onPlace(number); }

std::string describe(const Hit& h)
{
    switch (h.kind) {
    case Hit::Kind::Card: return "card " + std::to_string(h.card.row) + "," + std::to_string(h.card.col);
    case Hit::Kind::Place: return "Image" + std::to_string(h.place);
    case Hit::Kind::Nothing: break;
    }
    return "nothing";
}

struct KeyCase {
    const char* name;
    Hit from;
    FocusMove move;
    Hit reached;
};

using ravo::testing::PrintTo;

void expectReached(const FocusRows& rows, const KeyCase& c)
{
    const Hit got = focusStep(rows, c.from, c.move);
    EXPECT_EQ(got, c.reached) << "got " << describe(got) << ", wanted " << describe(c.reached);
}

// The ordered layout before the first deal: hearts 2-6, the ace, 7-jack in
// row 1, and so on; queens, the centre cell and kings in row 5.
class FocusOnTheDesignLayout : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FocusOnTheDesignLayout, KeyReachesTarget)
{
    TableModel m;
    start(m);
    expectReached(focusRows(m), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusOnTheDesignLayout,
    ::testing::Values(KeyCase{"FirstKeyGoesToTheTopLeftCard", Hit{}, FocusMove::Right, card(1, 2)},
                      KeyCase{"LeftStopsAtTheRowsStart", card(1, 2), FocusMove::Left, card(1, 2)},
                      KeyCase{"RightAlongTheRow", card(1, 2), FocusMove::Right, card(1, 3)},
                      KeyCase{"RightFromTheHalfLineToTheAce", card(1, 6), FocusMove::Right, card(1, 1)},
                      KeyCase{"RightFromTheAceToTheOtherHalf", card(1, 1), FocusMove::Right, card(1, 7)},
                      KeyCase{"LeftFromTheAce", card(1, 1), FocusMove::Left, card(1, 6)},
                      KeyCase{"RightStopsAtTheRowsEnd", card(1, 11), FocusMove::Right, card(1, 11)},
                      KeyCase{"EndOfTheRow", card(2, 4), FocusMove::End, card(2, 11)},
                      KeyCase{"HomeOfTheRow", card(3, 9), FocusMove::Home, card(3, 2)},
                      KeyCase{"UpStopsAtTheTopRow", card(1, 5), FocusMove::Up, card(1, 5)},
                      KeyCase{"DownToTheSameColumn", card(1, 5), FocusMove::Down, card(2, 5)},
                      KeyCase{"DownAlongTheAceColumn", card(2, 1), FocusMove::Down, card(3, 1)},
                      KeyCase{"DownFromTheLastAceToTheCentreCell", card(4, 1), FocusMove::Down, place(9)},
                      KeyCase{"UpFromTheCentreCellToTheLastAce", place(9), FocusMove::Up, card(4, 1)},
                      KeyCase{"DownFromAnOuterCardToTheNearestQueen", card(4, 2), FocusMove::Down, card(1, 12)},
                      KeyCase{"DownFromTheRightEndToTheLastKing", card(4, 11), FocusMove::Down, card(4, 13)},
                      KeyCase{"DownStopsAtTheBottomRow", card(2, 13), FocusMove::Down, card(2, 13)},
                      KeyCase{"LeftFromTheFirstKingToTheCentreCell", card(1, 13), FocusMove::Left, place(9)},
                      KeyCase{"UpFromAQueenToTheCardAbove", card(3, 12), FocusMove::Up, card(4, 5)}),
    ravo::testing::CaseName());

// Played positions: a stack in row 2 (the 9 of hearts under the 7, with
// the 8 hidden between), a card alone beside it, open free cells.
TableModel playedTable()
{
    return tableWith({{{1, 9}, 120, 1680},
                      {{1, 8}, 120, 1920},
                      {{1, 7}, 120, 1920},
                      {{2, 7}, 1080, 1680},
                      {{3, 5}, 120, 120},
                      {{3, 6}, 120, 3240},
                      {{4, 9}, 3960, 6360}});
}

class FocusOnAPlayedTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FocusOnAPlayedTable, KeyReachesTarget) { expectReached(focusRows(playedTable()), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusOnAPlayedTable,
    ::testing::Values(KeyCase{"LeftFromTheNextCardToTheStacksFront", card(2, 7), FocusMove::Left, card(1, 7)},
                      KeyCase{"LeftFromTheFrontToTheStrip", card(1, 7), FocusMove::Left, card(1, 9)},
                      KeyCase{"DownIntoAStackReachesItsStripFirst", card(3, 5), FocusMove::Down, card(1, 9)},
                      KeyCase{"UpIntoAStackReachesItsFront", card(3, 6), FocusMove::Up, card(1, 7)},
                      KeyCase{"RightFromTheInnerCardToAnOpenFreeCell", card(2, 7), FocusMove::Right, place(3)},
                      KeyCase{"RightFromTheFreeCellToTheAce", place(3), FocusMove::Right, card(2, 1)},
                      KeyCase{"RightFromTheAceToTheRightFreeCell", card(2, 1), FocusMove::Right, place(4)},
                      KeyCase{"TheTopRowStartsAtItsOuterCard", card(1, 1), FocusMove::Home, card(3, 5)},
                      KeyCase{"BottomRowCardBesideTheCentreCell", card(4, 9), FocusMove::Right, place(9)},
                      KeyCase{"AHiddenCardIsNoTargetSoTheRingStarts", card(1, 8), FocusMove::Right, card(3, 5)},
                      // The stack's front lies nearer in height, the free cell above in column.
                      KeyCase{"UpKeepsTheColumnBeforeTheHeight", place(5), FocusMove::Up, place(3)}),
    ravo::testing::CaseName());

TEST(FocusTargets, AHiddenCardIsLeftOutAndAStripSaysItIsCovered)
{
    const FocusRows rows = focusRows(playedTable());
    EXPECT_EQ(findTarget(rows, card(1, 8)), nullptr);
    const FocusTarget* strip = findTarget(rows, card(1, 9));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->covered);
    EXPECT_EQ(strip->visibleLeft, 120);
    EXPECT_EQ(strip->visibleTop, 1680);
    EXPECT_EQ(strip->visibleWidth, 750);
    EXPECT_EQ(strip->visibleHeight, 240);
    const FocusTarget* front = findTarget(rows, card(1, 7));
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(front->covered);
    EXPECT_EQ(front->visibleTop, 1920);
    EXPECT_EQ(front->visibleHeight, 1125);
    EXPECT_EQ(front->gridRow, 2);
}

TEST(FocusTargets, EveryTargetOfADealtTableIsReachedByItsPointAndNoCoveredPlaceIsOne)
{
    TableModel m = dealtTable(testing::rotatedDeck(5));
    const FocusRows rows = focusRows(m);
    int targets = 0;
    for (const auto& row : rows)
        for (const FocusTarget& t : row) {
            ++targets;
            EXPECT_EQ(hitTest(m, t.point.x, t.point.y), t.hit) << describe(t.hit);
            EXPECT_FALSE(t.covered) << describe(t.hit);
        }
    // 52 cards and the open centre cell; every free cell lies under a dealt card.
    EXPECT_EQ(targets, 53);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.back()[4].hit, place(9));
}

TEST(FocusKept, TheRingStaysOnATargetThatIsStillThereAndElseGoesToTheNearest)
{
    TableModel m = playedTable();
    // The stack's front into the empty free cell of its row: the cell is
    // gone, the stack's new strip lies where it was.
    ASSERT_EQ(onTableClick(m, card(1, 7)).notice, Notice::None);
    ASSERT_TRUE(onTableClick(m, place(3)).moved);
    const FocusRows rows = focusRows(m);
    EXPECT_EQ(focusKept(rows, place(3), 3960, 1680), card(1, 7));
    EXPECT_EQ(focusKept(rows, card(2, 7), 1080, 1680), card(2, 7));
    // A card that moved is still the ring's, wherever it went.
    EXPECT_EQ(focusKept(rows, card(1, 7), 120, 1920), card(1, 7));
    // Where the stack was is now empty; the card beside it is nearest.
    EXPECT_EQ(focusKept(rows, card(1, 8), 120, 1920), card(2, 7));
}

// Walking the route's keys one by one ends on the target, from every
// target to every other: no target of a dealt table is out of the keys' reach.
TEST(FocusRoute, ReachesEveryTargetFromEveryOther)
{
    TableModel m = dealtTable(testing::rotatedDeck(11));
    // Played a little, so that the rows differ in length: the top left card,
    // the outermost of its row, into the centre cell.
    const Hit outer = focusRows(m).front().front().hit;
    ASSERT_EQ(onTableClick(m, outer).notice, Notice::None);
    ASSERT_TRUE(onTableClick(m, place(9)).moved);
    const FocusRows rows = focusRows(m);
    std::vector<Hit> all;
    for (const auto& row : rows)
        for (const FocusTarget& t : row) all.push_back(t.hit);
    for (const Hit& from : all)
        for (const Hit& to : all) {
            Hit at = from;
            const std::vector<FocusMove> route = focusRoute(rows, from, to);
            for (FocusMove move : route) at = focusStep(rows, at, move);
            EXPECT_EQ(at, to) << describe(from) << " to " << describe(to);
            if (from == to) {
                EXPECT_TRUE(route.empty());
            }
        }
}

TEST(FocusRoute, TakesTheFewestKeys)
{
    TableModel m;
    start(m);
    const FocusRows rows = focusRows(m);
    // Along the top row to its end is one End, not ten Rights.
    EXPECT_EQ(focusRoute(rows, card(1, 2), card(1, 11)), std::vector<FocusMove>{FocusMove::End});
    // One step right and two down; no two keys get there.
    EXPECT_EQ(focusRoute(rows, card(1, 2), card(3, 3)).size(), 3u);
    // The centre cell lies below the last ace.
    EXPECT_EQ(focusRoute(rows, card(4, 1), place(9)), std::vector<FocusMove>{FocusMove::Down});
    // A card hidden under a stack's front cannot be reached.
    const FocusRows played = focusRows(playedTable());
    EXPECT_TRUE(focusRoute(played, card(3, 5), card(1, 8)).empty());
}

TEST(FocusKept, AnEmptyTableHasNoTarget)
{
    EXPECT_EQ(focusStep({}, card(1, 2), FocusMove::Right), Hit{});
    EXPECT_EQ(focusKept({}, card(1, 2), 0, 0), Hit{});
}

}  // namespace
}  // namespace ravo
