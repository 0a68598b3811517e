/*
 * Checks when a game counts as won. Two tests play through onCardClick and read the won flag of
 * its outcome; the third places the cards by hand and asks konec directly. The hand-made tables
 * write each card's left and top into the model, so no click has to lead up to them.
 */
#include <gtest/gtest.h>

#include "play/card_click.h"
#include "play/end_of_game.h"
#include "selected_table.h"
#include "suit_by_suit.h"
#include "table/deal.h"
#include "table/slots.h"
#include "table_fixture.h"

namespace ravo {
namespace {

using ravo::testing::selectByClick;
using ravo::testing::suitBySuitDeck;

TEST(Victory, AWholeGameThroughTheClickHandlersIsReportedOnceAfterTheLastMove)
{
    TableModel m = dealtTable(suitBySuitDeck());

    int moves = 0;
    int victories = 0;
    int victoryAtMove = 0;
    // The move is counted before the win is noted, so victoryAtMove includes the winning move.
    // Selecting clicks go through selectByClick and are not counted here.
    auto click = [&](CardId card) {
        const Outcome outcome = onCardClick(m, card);
        EXPECT_EQ(outcome.notice, Notice::None) << cardName(card);
        if (outcome.moved) ++moves;
        if (outcome.won) {
            ++victories;
            victoryAtMove = moves;
        }
        return outcome;
    };

    for (int r = 1; r <= 4; ++r) {
        ASSERT_TRUE(selectByClick(m, {r, 2}));
        ASSERT_TRUE(click({r, 1}).moved);  // onto its ace
        for (int c = 3; c <= 13; ++c) {
            ASSERT_TRUE(selectByClick(m, {r, c}));
            ASSERT_TRUE(click({r, c - 1}).moved) << cardName({r, c}) << " onto the foundation";
            EXPECT_EQ(m.cardLeft(r, c), 4920);
            EXPECT_EQ(m.cardTop(r, c), geo::stackedTop(r));
        }
    }
    // Four suits of twelve cards, 2 to king, make 48 moves; the aces are not moved.
    EXPECT_EQ(moves, 48);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(victoryAtMove, 48);
    EXPECT_EQ(m.kingOut, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Victory, AKingStackPutOntoItsAceFinishesTheGame)
{
    using testing::tableWith;
    // Three suits are home; the last lies as a falling stack, king at the base.
    TableModel m = tableWith({});
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 13; ++c) {
            m.cardLeft(r, c) = 4920;
            m.cardTop(r, c) = geo::stackedTop(r);
            m.bringToFront({r, c});
        }
    m.cardLeft(4, 13) = 120;
    m.cardTop(4, 13) = 4800;
    // Running down from the queen brings the 2 to the front last, so the 2 lies foremost and the
    // king rearmost before the move.
    for (int c = 12; c >= 2; --c) {
        m.cardLeft(4, c) = 120;
        m.cardTop(4, c) = 5040;
        m.bringToFront({4, c});
    }
    ASSERT_TRUE(selectByClick(m, {4, 2}));
    const Outcome outcome = onCardClick(m, {4, 1});
    EXPECT_TRUE(outcome.moved);
    EXPECT_TRUE(outcome.won);
    for (int c = 2; c <= 13; ++c) {
        EXPECT_EQ(m.cardLeft(4, c), 4920);
        EXPECT_EQ(m.cardTop(4, c), 5040);
    }
    EXPECT_GT(m.stacking(4, 13), m.stacking(4, 12));  // the king ends in front
}

TEST(Victory, AKingOnTheCentreCellDoesNotCount)
{
    using testing::tableWith;
    TableModel m = tableWith({});
    forEachDealtCard([&](CardId c) {
        m.cardLeft[c] = 4920;
        m.cardTop[c] = geo::stackedTop(c.row);
    });
    // The top of one king is all that changes between the three calls: 6360 and 6600 are refused
    // and 1920 is accepted. So konec has to judge the table afresh each time.
    m.cardTop(2, 13) = 6360;
    EXPECT_FALSE(konec(m));
    EXPECT_EQ(m.kingOut, (std::array<int, 4>{0, 1, 0, 0}));
    m.cardTop(2, 13) = 6600;
    EXPECT_FALSE(konec(m));
    m.cardTop(2, 13) = 1920;
    EXPECT_TRUE(konec(m));
}

}  // namespace
}  // namespace ravo
