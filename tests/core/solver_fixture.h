#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "solver/moves.h"
#include "solver/play_move.h"
#include "solver/search.h"
#include "table/deal.h"
#include "table/deal_random.h"

namespace ravo::solver::testing {

// Five times what the largest of 10 000 seeded deals takes: a search that
// needs more has gone wrong, and should fail rather than run on.
inline constexpr Limits kTestLimits{100'000, 0};

// Tables met while playing seeded deals through the click handlers: a part
// of the solver's winning line, when the deal has one, so that late game
// situations come up too, then random moves until none is left or `steps`
// have been made; `walks` such plays of each deal. Every table met is handed
// to visit(table).
template <typename Visit>
void forEachPlayedTable(int deals, int steps, std::uint64_t seed, Visit&& visit, int walks = 1)
{
    std::mt19937_64 chance(seed);
    SolveResult line;
    for (int d = 0; d < deals * walks && !::testing::Test::HasFailure(); ++d) {
        const CardGrid<std::int16_t> deck = seededDeck(seed + static_cast<std::uint64_t>(d / walks));
        TableModel table = dealtTable(deck);
        if (d % walks == 0) line = solve(positionOfDeck(deck), kTestLimits);
        const std::size_t prefix = line.moves.empty() ? 0 : chance() % (line.moves.size() + 1);
        for (std::size_t k = 0; k < prefix; ++k) {
            visit(table);
            playMove(table, line.moves[k]);
        }
        std::vector<Successor> moves;
        for (int k = 0; k < steps; ++k) {
            visit(table);
            generateMoves(positionOf(table), moves);
            if (moves.empty()) break;
            playMove(table, moves[chance() % moves.size()].move);
        }
    }
}

// Positions as the search meets them, move by move along lines of play: for
// each of seeds 1 .. `deals`, a part of the winning line, then up to 40
// random moves, never into a hopeless position. dealt(p) sees each deal,
// listed(p, steps) every position with the steps listed from it, and
// taken(before, step, after) each step played on. For what the search
// carries from a position to the next.
template <typename Dealt, typename Listed, typename Taken>
void forEachLineStep(std::uint64_t deals, std::uint64_t seed, Dealt&& dealt, Listed&& listed, Taken&& taken)
{
    std::mt19937_64 chance(seed);
    std::vector<Step> steps;
    for (std::uint64_t deal = 1; deal <= deals && !::testing::Test::HasFatalFailure(); ++deal) {
        Position p = positionOfDeck(seededDeck(deal));
        const std::vector<Move> won = solve(p, kTestLimits).moves;
        const std::size_t prefix = won.empty() ? 0 : chance() % (won.size() + 1);
        dealt(p);
        for (std::size_t depth = 0; depth < prefix + 40; ++depth) {
            steps.clear();
            generateSteps(p, steps);
            if (steps.empty()) break;
            listed(p, steps);
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "seed " << deal << ", move " << depth + 1;
                return;
            }
            std::erase_if(steps, [](const Step& step) { return step.first == kOnCentreSpot; });
            if (depth < prefix) {
                std::erase_if(steps, [&](const Step& step) { return !(moveOf(step) == won[depth]); });
                ASSERT_EQ(steps.size(), 1u) << "seed " << deal << ", move " << depth + 1 << " of the winning line";
            }
            if (steps.empty()) break;
            const Step chosen = steps[chance() % steps.size()];
            const Position before = p;
            apply(p, chosen);
            taken(before, chosen, p);
        }
    }
}

// A position written out the long way, as a second opinion on StateKey: per
// upper half-line its cards with their distance from the ace column and
// level, the lines sorted; every other card with its spot.
using LongForm = std::pair<std::vector<std::vector<int>>, std::vector<int>>;

inline LongForm longForm(const Position& p)
{
    std::vector<std::vector<int>> lines(8);
    std::vector<int> others;
    for (int i = 0; i < kCards; ++i) {
        const Spot s = p.spot[i];
        const int column = spotColumn(s);
        if (s == kOffTable || spotRow(s) == kBottomGridRow || column == kAceGridColumn) {
            others.push_back(i * 1000 + s);
            continue;
        }
        const bool right = column > kAceGridColumn;
        const int distance = right ? column - kAceGridColumn - 1 : kAceGridColumn - 1 - column;
        lines[static_cast<std::size_t>((spotRow(s) - 1) * 2 + (right ? 1 : 0))].push_back(i * 100 + distance * 2 +
                                                                                          (spotStacked(s) ? 1 : 0));
    }
    std::sort(lines.begin(), lines.end());
    return {lines, others};
}

}  // namespace ravo::solver::testing
