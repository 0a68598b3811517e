/*
 * Solves the deals of seeds 1 to 300 and replays each winning line on a table through the click
 * handlers, so that a win found by the search is also one reached by clicks. The search starts
 * from a position and the replay from a table, both made from the same deck, and the final table
 * is turned back into a position to confirm the win a second way.
 */
#include <gtest/gtest.h>

#include "play/card_click.h"
#include "play/place_click.h"
#include "selected_table.h"
#include "solver/search.h"
#include "solver_fixture.h"
#include "table/deal_random.h"
#include "targets/click_points.h"

namespace ravo::solver {
namespace {

using ravo::testing::selectByClick;

TEST(SolverReplay, TheMovesFoundWinThroughTheClickHandlersAlone)
{
    int wonDeals = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const CardGrid<std::int16_t> deck = seededDeck(seed);
        const SolveResult r = solve(positionOfDeck(deck), testing::kTestLimits);
        // An undecided deal fails here, or the next line would pass over it like a lost one.
        ASSERT_NE(r.verdict, Verdict::Undecided) << "seed " << seed;
        if (r.verdict != Verdict::Won) continue;
        ++wonDeals;
        ASSERT_FALSE(r.moves.empty());

        TableModel table = dealtTable(deck);
        int victories = 0;
        for (std::size_t k = 0; k < r.moves.size(); ++k) {
            const Move& m = r.moves[k];
            const std::string where = "seed " + std::to_string(seed) + ", move " + std::to_string(k + 1);
            // A player (or a test driving the window) can click both.
            ASSERT_TRUE(pointReaching(table, Hit::onCard(m.first))) << where;
            ASSERT_TRUE(pointReaching(table, m.second)) << where;

            // The selection has to come first: the second click, on a card or a place, then
            // carries out the move.
            ASSERT_TRUE(selectByClick(table, m.first)) << where;
            const Outcome second = m.second.kind == Hit::Kind::Card ? onCardClick(table, m.second.card)
                                                                       : onPlaceClick(table, m.second.place);
            ASSERT_TRUE(second.moved) << where;
            ASSERT_EQ(second.notice, Notice::None) << where;
            if (second.won) {
                ++victories;
                // k counts from 0, so in a line of 40 moves the victory must come at k = 39.
                EXPECT_EQ(k + 1, r.moves.size()) << "victory before the last move, " << where;
            }
        }
        EXPECT_EQ(victories, 1) << "seed " << seed;
        EXPECT_TRUE(positionOf(table).won()) << "seed " << seed;
    }
    // Lost deals are skipped, so this makes sure that more than half of the 300 were really
    // replayed.
    EXPECT_GT(wonDeals, 150);
}

}  // namespace
}  // namespace ravo::solver
