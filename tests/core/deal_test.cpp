/*
 * Checks how a deck gets onto the table: dealing from random draws, putting a played table back,
 * laying out a given deck and building a dealt table directly. ScriptedRandom feeds rasklad a
 * fixed list of draws, so it is known which card gets which slot. Each test calls start on its
 * model first, and copies or second models serve as the expected state. The recurring question is
 * which fields an operation changes and which it must leave alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <set>

#include "table/deal.h"
#include "table/deal_text.h"
#include "table/slots.h"
#include "table_fixture.h"

namespace ravo {
namespace {

using testing::ScriptedRandom;

// As draws these contain no repeat, so the first card dealt gets slot 1, the next slot 2, and so
// on.
std::vector<int> slotsInOrder()
{
    std::vector<int> v(48);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(Deal, EverySlotOnceEveryCardOnItsSlotAcesUntouched)
{
    TableModel m;
    start(m);
    std::vector<int> script{17, 17, 3, 17, 3, 48, 1};  // repeats are drawn again
    // The full run supplies each slot still free, so the deal can finish. The first four cards
    // take 17, 3, 48 and 1; the run's own 1 is then a repeat, and the fifth card gets 2.
    for (int s = 1; s <= 48; ++s) script.push_back(s);
    ScriptedRandom scripted(script);
    rasklad(m, scripted);

    EXPECT_EQ(m.gameState, 2);
    EXPECT_EQ(scripted.seeds, 1);
    std::set<int> slots;
    forEachDealtCard([&](CardId c) {
        slots.insert(m.deck[c]);
        EXPECT_EQ(m.left(c), zleft1(m.deck[c]));
        EXPECT_EQ(m.top(c), ztop1(m.deck[c]));
    });
    // A set drops duplicates, so 48 entries between 1 and 48 mean that each slot was used exactly
    // once.
    EXPECT_EQ(slots.size(), 48u);
    EXPECT_EQ(*slots.begin(), 1);
    EXPECT_EQ(*slots.rbegin(), 48);
    // The first draws go to the first cards in deal order; repeats are skipped.
    EXPECT_EQ(m.deck(1, 2), 17);
    EXPECT_EQ(m.deck(1, 3), 3);
    EXPECT_EQ(m.deck(1, 4), 48);
    EXPECT_EQ(m.deck(1, 5), 1);
    EXPECT_EQ(m.deck(1, 6), 2);
    for (int r = 1; r <= 4; ++r) {
        // The first card of each row is not dealt: its deck entry is 0 and it stays in its fixed
        // column.
        EXPECT_EQ(m.deck(r, 1), 0);
        EXPECT_EQ(m.cardLeft(r, 1), 4920);
        EXPECT_EQ(m.cardTop(r, 1), geo::rowTop(r));
    }
}

TEST(Deal, TextIs182CharactersWith47CommasEachNumberAfterABlank)
{
    TableModel m;
    start(m);
    ScriptedRandom scripted(slotsInOrder());
    rasklad(m, scripted);
    // Nine numbers of one digit and 39 of two make 87 digits; with 48 blanks and 47 commas that is
    // 182.
    EXPECT_EQ(m.dealText.size(), 182u);
    EXPECT_EQ(std::count(m.dealText.begin(), m.dealText.end(), ','), 47);
    EXPECT_EQ(m.dealText.substr(0, 10), " 1, 2, 3, ");
    EXPECT_EQ(m.dealText.substr(m.dealText.size() - 4), ", 48");
    // Tests the form only: no leading zeros and a blank before each number. It would let 49 to 99
    // through.
    EXPECT_TRUE(std::regex_match(m.dealText, std::regex("( [1-9][0-9]?,){47} [1-9][0-9]?")));
}

TEST(Deal, NewDealClearsFramesButKeepsTheSelectionAndStacking)
{
    TableModel m;
    start(m);
    // Stands for a table already dealt, with a card selected when the next deal comes.
    m.gameState = 2;
    testing::selectDirectly(m, {1, 5});
    const auto stacking = m.stacking;
    ScriptedRandom scripted(slotsInOrder());
    rasklad(m, scripted);
    EXPECT_FALSE(m.framed(1, 5));
    EXPECT_EQ(m.selState, 2);
    EXPECT_EQ(m.selCard, (CardId{1, 5}));
    EXPECT_EQ(m.stacking, stacking);
}

TEST(DealAnew, PutsEveryCardBackOnItsDealtSlotAndKeepsTheRest)
{
    TableModel m;
    start(m);
    ScriptedRandom scripted(slotsInOrder());
    rasklad(m, scripted);
    const TableModel dealt = m;

    m.cardLeft(2, 7) = 4920;
    m.cardTop(2, 7) = 1920;
    m.cardLeft(3, 9) = 4920;
    m.cardTop(3, 9) = 6360;
    m.framed(4, 4) = true;
    m.selState = 2;
    m.bringToFront({2, 7});
    // Positions are worked out again from m.deck, which the moves above left alone, so both
    // displaced cards return while the frame and selState stay.
    rasklzan(m);

    EXPECT_EQ(m.cardLeft, dealt.cardLeft);
    EXPECT_EQ(m.cardTop, dealt.cardTop);
    EXPECT_TRUE(m.framed(4, 4));
    EXPECT_EQ(m.selState, 2);
    EXPECT_EQ(m.dealText, dealt.dealText);
}

TEST(DealAnew, ASlotOutsideTheTablePutsItsCardInTheCorner)
{
    TableModel m;
    start(m);
    ScriptedRandom scripted(slotsInOrder());
    rasklad(m, scripted);
    // Slots run from 1 to 48, so 0 and 77 try both sides of the range.
    m.deck(3, 4) = 0;
    m.deck(3, 5) = 77;
    rasklzan(m);
    EXPECT_EQ(m.cardLeft(3, 4), 0);
    EXPECT_EQ(m.cardTop(3, 4), 0);
    EXPECT_EQ(m.cardLeft(3, 5), 0);
    EXPECT_EQ(m.cardTop(3, 5), 0);
}

// The solver, the history and the tests all start from dealtTable: it must
// be exactly the table that New game leaves on a freshly opened window.
TEST(DealtTable, IsTheTableANewGameLeavesForTheSameDeck)
{
    std::vector<int> script = slotsInOrder();
    std::reverse(script.begin(), script.end());
    // After the reversal index 3 holds 45 and index 30 holds 18; swapping them makes the deck
    // neither ascending nor plainly descending.
    std::swap(script[3], script[30]);
    TableModel dealt;
    start(dealt);
    ScriptedRandom scripted(script);
    rasklad(dealt, scripted);

    // Compares whole models, so a field that only one of the two ways sets makes this fail.
    EXPECT_EQ(dealtTable(dealt.deck), dealt);
}

TEST(LayOutDeck, PlacesTheDeckAndMarksTheDealMadeButKeepsTextSelectionAndFrames)
{
    TableModel m;
    start(m);
    testing::selectDirectly(m, {2, 7});
    m.framed(3, 3) = true;
    // Deliberately no text of the new deck: layOutDeck leaves dealText as it finds it, so a caller
    // that needs the two to agree has to set it.
    m.dealText = "as it was";
    const auto stacking = m.stacking;
    TableModel other;
    start(other);
    ScriptedRandom scripted(slotsInOrder());
    rasklad(other, scripted);

    layOutDeck(m, other.deck);
    EXPECT_EQ(m.gameState, 2);
    EXPECT_EQ(m.deck, other.deck);
    EXPECT_EQ(m.cardLeft, other.cardLeft);
    EXPECT_EQ(m.cardTop, other.cardTop);
    EXPECT_EQ(m.dealText, "as it was");
    EXPECT_EQ(m.selState, 2);
    EXPECT_EQ(m.selCard, (CardId{2, 7}));
    EXPECT_TRUE(m.framed(2, 7));
    EXPECT_TRUE(m.framed(3, 3));
    EXPECT_EQ(m.stacking, stacking);
}

}  // namespace
}  // namespace ravo
