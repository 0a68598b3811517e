#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "solver_fixture.h"

#include "solver/search.h"
#include "solver/seen_set.h"
#include "solver/state_key.h"
#include "table/deal_random.h"

namespace ravo::solver {
namespace {

// A second, plain search of a deal: every move of the click handlers listed
// (every free cell, not just one), positions merged by their long form, only
// the hopeless left out. Counts the positions it meets and stops at a victory
// or at the test limit.
struct PlainSearch {
    bool won = false;
    std::size_t positions = 0;
};
constexpr std::size_t kPlainLimit = testing::kTestLimits.maxNodes;

PlainSearch searchPlainly(const Position& start)
{
    std::set<testing::LongForm> seen{testing::longForm(start)};
    std::vector<Position> open{start};
    std::vector<Successor> moves;
    while (!open.empty()) {
        const Position p = open.back();
        open.pop_back();
        if (p.won() || seen.size() > kPlainLimit) return {p.won(), seen.size()};
        generateMoves(p, moves);
        for (const Successor& s : moves)
            if (!isHopeless(s.after) && seen.insert(testing::longForm(s.after)).second) open.push_back(s.after);
    }
    return {false, seen.size()};
}

TEST(SolverSearch, ALostDealIsLostToAPlainSearchOfTheSamePositions)
{
    int lost = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Position start = positionOfDeck(seededDeck(seed));
        const SolveResult r = solve(start, testing::kTestLimits);
        ASSERT_NE(r.verdict, Verdict::Undecided) << "seed " << seed;
        if (r.verdict != Verdict::Lost) continue;  // the replay test proves the won ones
        ++lost;
        const PlainSearch plain = searchPlainly(start);
        ASSERT_FALSE(plain.won) << "seed " << seed;
        ASSERT_EQ(plain.positions, r.positionsSeen) << "seed " << seed;
    }
    EXPECT_GT(lost, 20);
}

// A lost deal whose search takes a good number of positions.
struct LostDeal {
    Position start;
    std::uint64_t nodes;
};

std::optional<LostDeal> aLargeLostDeal()
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Position start = positionOfDeck(seededDeck(seed));
        const SolveResult r = solve(start, testing::kTestLimits);
        if (r.verdict == Verdict::Lost && r.nodes > 3000) return LostDeal{start, r.nodes};
    }
    return std::nullopt;
}

TEST(SolverSearch, CannotBeWonOnlyOnceEveryPositionWasSearched)
{
    const std::optional<LostDeal> found = aLargeLostDeal();
    ASSERT_TRUE(found);
    const LostDeal& deal = *found;
    EXPECT_EQ(solve(deal.start, Limits{deal.nodes, 0}).verdict, Verdict::Lost);
    const SolveResult cut = solve(deal.start, Limits{deal.nodes - 1, 0});
    EXPECT_EQ(cut.verdict, Verdict::Undecided);
    EXPECT_EQ(cut.nodes, deal.nodes - 1);
    EXPECT_TRUE(cut.moves.empty());
    EXPECT_EQ(solve(deal.start, Limits{0, 1e-9}).verdict, Verdict::Undecided);
}

TEST(SolverSearch, AWinnableDealStoppedEarlyIsUndecided)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Position start = positionOfDeck(seededDeck(seed));
        const SolveResult full = solve(start, testing::kTestLimits);
        if (full.verdict != Verdict::Won || full.nodes < 10) continue;
        const SolveResult cut = solve(start, Limits{full.nodes / 2, 0});
        EXPECT_EQ(cut.verdict, Verdict::Undecided) << "seed " << seed;
        EXPECT_TRUE(cut.moves.empty());
    }
}

// One set of positions proved lost, carried through the tables of many
// played games: each search agrees with one from scratch, a win or a stop
// leaves the set alone (else a later search could take a winnable position
// for lost), and the set spares work.
TEST(SolverSearch, PositionsProvedLostCarryOverAndNothingElseDoes)
{
    SeenSet lost;
    std::uint64_t fresh = 0, carried = 0;
    int lostTables = 0;
    testing::forEachPlayedTable(40, 40, 7, [&](const TableModel& table) {
        const Position p = positionOf(table);
        const SolveResult alone = solve(p, testing::kTestLimits);
        const std::size_t before = lost.size();
        const SolveResult withSet = solve(p, testing::kTestLimits, lost);
        ASSERT_EQ(withSet.verdict, alone.verdict);
        EXPECT_LE(withSet.nodes, alone.nodes);
        if (withSet.verdict == Verdict::Lost) {
            ++lostTables;
            EXPECT_GE(lost.size(), before);
        } else {
            EXPECT_EQ(lost.size(), before);
        }
        fresh += alone.nodes;
        carried += withSet.nodes;
    });
    EXPECT_GT(lostTables, 40);
    EXPECT_LT(carried, fresh);
    // A stop at a limit proves nothing lost either.
    const std::optional<LostDeal> deal = aLargeLostDeal();
    ASSERT_TRUE(deal);
    SeenSet none;
    EXPECT_EQ(solve(deal->start, Limits{deal->nodes - 1, 0}, none).verdict, Verdict::Undecided);
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(solve(deal->start, Limits{deal->nodes, 0}, none).verdict, Verdict::Lost);
    EXPECT_EQ(none.size(), solve(deal->start, testing::kTestLimits).positionsSeen);
}

TEST(SolverSearch, EdgePositions)
{
    Position home;
    for (int i = 0; i < kCards; ++i) home.spot[i] = foundationSpot(cardOf(i).row);
    const SolveResult done = solve(home, testing::kTestLimits);
    EXPECT_EQ(done.verdict, Verdict::Won);
    EXPECT_TRUE(done.moves.empty());

    // The king of clubs on the centre-cell card (under it the queen): the
    // clubs can never be completed, whatever else can still move.
    Position stuck = home;
    stuck.spot[indexOf(CardId::of(Suit::Clubs, Rank::Queen))] = kCentreSpot;
    stuck.spot[indexOf(CardId::of(Suit::Clubs, Rank::King))] = kOnCentreSpot;
    EXPECT_EQ(solve(stuck, testing::kTestLimits).verdict, Verdict::Lost);
}

}  // namespace
}  // namespace ravo::solver

namespace ravo::solver {
namespace {

// The set given back for the next search must forget every key, however
// large it grew; and keys met before a growth are found after it.
TEST(SeenSet, FindsEveryKeyAcrossGrowthAndForgetsThemWhenCleared)
{
    std::vector<StateKey> keys;
    testing::forEachPlayedTable(
        150, 80, 11, [&](const TableModel& table) { keys.push_back(stateKey(positionOf(table))); }, 3);
    std::sort(keys.begin(), keys.end(), [](const StateKey& a, const StateKey& b) { return a.words < b.words; });
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    ASSERT_GT(keys.size(), 20'000u);  // past the slots kept by a clear
    SeenSet seen;
    for (int round = 0; round < 2; ++round) {
        for (const StateKey& k : keys) ASSERT_TRUE(seen.insert(k));
        EXPECT_EQ(seen.size(), keys.size());
        for (const StateKey& k : keys) ASSERT_FALSE(seen.insert(k));
        SeenSet copy;
        copy.insertAll(seen);
        for (const StateKey& k : keys) ASSERT_TRUE(copy.contains(k));
        seen.clear();
        EXPECT_EQ(seen.size(), 0u);
        for (const StateKey& k : keys) ASSERT_FALSE(seen.contains(k));
    }
}

}  // namespace
}  // namespace ravo::solver
