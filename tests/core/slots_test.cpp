/*
 * Checks the table geometry in three steps: slot numbers become left and top positions, those
 * positions are held against the free cells, the slot frames and the starting layout, and points
 * on the table are turned into hits. The first test pins the positions as plain numbers, which is
 * what lets the later ones use zleft1 and ztop1 as expected values. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "table/design_layout.h"
#include "table/places.h"
#include "table/slots.h"
#include "table_fixture.h"
#include "targets/hits.h"

namespace ravo {
namespace {

struct SlotCase {
    int slot;
    int left;
    int top;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages
// in place of a dump of the struct's bytes.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << "slot " << c.slot; }

class SlotMapping : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotMapping, GivesTheTablePosition)
{
    const SlotCase c = GetParam();
    EXPECT_EQ(zleft1(c.slot), c.left) << "slot " << c.slot;
    EXPECT_EQ(ztop1(c.slot), c.top) << "slot " << c.slot;
}

// Columns lie 960 apart and rows 1560. From slot 5 to slot 6 the step is 1920, from 3960 to 5880,
// because the column at 4920 between them holds the aces. The bottom row has eight slots and
// starts one column in, so slot 41 is at 1080, not 120.
INSTANTIATE_TEST_SUITE_P(EdgesOfEveryRow, SlotMapping,
                         ::testing::Values(SlotCase{1, 120, 120}, SlotCase{5, 3960, 120}, SlotCase{6, 5880, 120},
                                           SlotCase{10, 9720, 120}, SlotCase{11, 120, 1680},
                                           SlotCase{25, 3960, 3240}, SlotCase{30, 9720, 3240},
                                           SlotCase{31, 120, 4800}, SlotCase{40, 9720, 4800},
                                           SlotCase{41, 1080, 6360}, SlotCase{44, 3960, 6360},
                                           SlotCase{45, 5880, 6360}, SlotCase{48, 8760, 6360},
                                           // Not a slot: the top-left corner.
                                           SlotCase{0, 0, 0}, SlotCase{-3, 0, 0}, SlotCase{49, 0, 0},
                                           SlotCase{32767, 0, 0}),
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sign is spelled out: -3 becomes minus3.
                             const int slot = info.param.slot;
                             return (slot < 0 ? "minus" : "slot") + std::to_string(slot < 0 ? -slot : slot);
                         });

TEST(SlotMapping, FortyEightDistinctPlacesNoneInTheAceColumn)
{
    // The set drops duplicates, so two slots sharing a position would leave fewer than 48 entries.
    std::set<std::pair<int, int>> seen;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_NE(zleft1(slot), geo::kAceColumnLeft);
        seen.insert({zleft1(slot), ztop1(slot)});
    }
    EXPECT_EQ(seen.size(), 48u);
}

TEST(PlaceImages, FreeCellsLieUnderTheirSlotsAndFramesUnderTheRest)
{
    // These ten slots and the 38 frames counted below make up the 48 slots.
    const std::set<int> cellSlots{5, 6, 15, 16, 25, 26, 35, 36, 44, 45};
    std::set<std::pair<int, int>> cellPositions;
    for (const Place& p : places())
        if (p.kind != PlaceKind::CentreCell) cellPositions.insert({p.left, p.top});
    for (int slot : cellSlots) EXPECT_TRUE(cellPositions.count({zleft1(slot), ztop1(slot)})) << slot;

    ASSERT_EQ(slotFrames().size(), 38u);
    for (const SlotFrame& f : slotFrames()) {
        // Rebuilds the slot number from row and place in the row, both counted from 1: row 5 with
        // n = 1 gives 41.
        const int slot = 10 * (f.gridRow - 1) + f.n;
        EXPECT_FALSE(cellSlots.count(slot)) << slotFrameName(f);
        EXPECT_EQ(f.left, zleft1(slot));
        EXPECT_EQ(f.top, ztop1(slot));
    }
    EXPECT_EQ(placeNumber(9).left, 4920);
    EXPECT_EQ(placeNumber(9).top, 6360);
}

TEST(DesignLayout, OrderedRowsQueensAndKingsBelowAcesInTheirColumn)
{
    TableModel m;
    start(m);
    EXPECT_EQ(m.gameState, 1);
    EXPECT_EQ(m.selState, 1);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(m.cardLeft(r, 1), 4920);
        EXPECT_EQ(m.cardTop(r, 1), geo::rowTop(r));
        EXPECT_EQ(m.cardLeft(r, 2), 120);   // slot 10(r-1)+1
        EXPECT_EQ(m.cardTop(r, 2), geo::rowTop(r));
        EXPECT_EQ(m.cardLeft(r, 11), 9720);  // slot 10r
        EXPECT_EQ(m.cardTop(r, 12), 6360);
        // Ranks 2 to 11 fill the ten slots of their row, so queens and kings go to the bottom one:
        // for r = 2, slots 42 and 46.
        EXPECT_EQ(m.cardLeft(r, 12), zleft1(40 + r));
        EXPECT_EQ(m.cardLeft(r, 13), zleft1(44 + r));
    }
}

TEST(HitTest, FrontmostCardThenUncoveredPlaceThenNothing)
{
    using testing::tableWith;
    // A 9 lies on a 10 in the row; the 10 shows as a strip above the 9.
    TableModel m = tableWith({{{1, 10}, 120, 120}, {{1, 9}, 120, 360}});
    const auto card = [](CardId c) { return Hit{Hit::Kind::Card, c, 0}; };

    EXPECT_EQ(hitTest(m, 120 + 10, 120 + 10), card({1, 10}));     // the strip
    EXPECT_EQ(hitTest(m, 120 + 10, 360 + 10), card({1, 9}));      // overlap goes to the front card
    EXPECT_EQ(hitTest(m, 120 + 749, 360 + 1124), card({1, 9}));   // last twip inside
    // The left edge belongs to the card and the right edge does not: a card at 120 covers 120 to
    // 869, so 870 misses.
    EXPECT_EQ(hitTest(m, 120 + 750, 360 + 10).kind, Hit::Kind::Nothing);
    // Changes only the order of the cards, so the same point now finds the 10.
    m.bringToFront({1, 10});
    EXPECT_EQ(hitTest(m, 120 + 10, 360 + 10), card({1, 10}));

    // Image1 is open (its slot is empty); slot frames take no clicks.
    EXPECT_EQ(hitTest(m, 3960 + 5, 120 + 5), (Hit{Hit::Kind::Place, {}, 1}));
    EXPECT_EQ(hitTest(m, 1080 + 5, 120 + 5).kind, Hit::Kind::Nothing);
    // A card on a free cell hides it.
    m.cardLeft(2, 5) = 3960;
    m.cardTop(2, 5) = 120;
    EXPECT_EQ(hitTest(m, 3960 + 5, 120 + 5), card({2, 5}));
    // The aces take clicks like any card.
    EXPECT_EQ(hitTest(m, 4920 + 5, 1680 + 5), card({2, 1}));
    EXPECT_EQ(hitTest(m, 4920 + 5, 6360 + 5), (Hit{Hit::Kind::Place, {}, 9}));
}

}  // namespace
}  // namespace ravo
