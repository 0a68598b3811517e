/*
 * Checks the figures of a statistics run over seeded deals: the confidence interval against
 * published values, then the totals, medians and hardest deals that runStats reports. The expected
 * figures come from three sources: the same run on another number of threads, a fresh search of
 * each deal kept as hard, and a plain loop that solves the deals one at a time. This rests on the
 * search being repeatable, so node counts are compared exactly while times, which vary, are only
 * checked for order and consistency.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "case_name.h"
#include "table/deal_random.h"
#include "table/deal_text.h"
#include "tools/solve_stats.h"

namespace {

using namespace ravo;
using ravo::testing::PrintTo;
using tools::wilsonInterval;

struct WilsonCase {
    const char* name;
    long long successes;
    long long trials;
    double low;
    double high;
};

// Published score intervals (Newcombe 1998, table I), to four places.
const WilsonCase kWilson[] = {
    {"81_of_263", 81, 263, 0.2553, 0.3662},
    {"15_of_148", 15, 148, 0.0624, 0.1605},
    {"0_of_20", 0, 20, 0.0, 0.1611},
    {"1_of_29", 1, 29, 0.0061, 0.1718},
    {"20_of_20_mirrors_0_of_20", 20, 20, 1 - 0.1611, 1.0},
};

// The plain TEST below can reuse this name because the parameterised tests are registered with the
// prefix Cases/.
class Wilson : public ::testing::TestWithParam<WilsonCase> {};

TEST_P(Wilson, MatchesThePublishedInterval)
{
    const WilsonCase& c = GetParam();
    const tools::Interval i = wilsonInterval(c.successes, c.trials);
    // Half a unit in the fourth decimal place, the most that rounding the published figures can
    // account for.
    EXPECT_NEAR(i.low, c.low, 5e-5);
    EXPECT_NEAR(i.high, c.high, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, Wilson, ::testing::ValuesIn(kWilson), ravo::testing::CaseName());

// With no trials the share could be anything, so the interval is the whole range 0 to 1, and there
// must be no division by zero.
TEST(Wilson, NoTrialsSayNothing)
{
    const tools::Interval i = wilsonInterval(0, 0);
    EXPECT_EQ(i.low, 0.0);
    EXPECT_EQ(i.high, 1.0);
}

// Deals are seeded upwards from 101, so a run of 200 covers seeds 101 to 300; the bounds on seeds
// in the tests below depend on this.
tools::StatsRun run(int deals, int jobs) { return tools::StatsRun{deals, 101, solver::Limits{}, jobs}; }

// Threads share the work, never the figures: the same deals, verdicts and
// hardest deals however many take part.
TEST(SolveStats, ThreadsChangeNoFigure)
{
    const tools::StatsSummary one = tools::runStats(run(300, 1));
    // 300 is not a multiple of 7, so the threads cannot all get the same number of deals.
    const tools::StatsSummary many = tools::runStats(run(300, 7));
    EXPECT_EQ(one.jobs, 1);
    EXPECT_EQ(many.jobs, 7);
    EXPECT_EQ(one.won + one.lost + one.undecided, 300);
    EXPECT_GT(one.won, 0);
    EXPECT_GT(one.lost, 0);
    EXPECT_EQ(many.won, one.won);
    EXPECT_EQ(many.lost, one.lost);
    EXPECT_EQ(many.totalNodes, one.totalNodes);
    EXPECT_EQ(many.medianNodes, one.medianNodes);
    // Both sizes are asserted, not just expected, because the loop indexes the two lists together.
    ASSERT_EQ(one.hardest.size(), tools::kHardestKept);
    ASSERT_EQ(many.hardest.size(), tools::kHardestKept);
    for (std::size_t k = 0; k < one.hardest.size(); ++k) {
        EXPECT_EQ(many.hardest[k].seed, one.hardest[k].seed);
        EXPECT_EQ(many.hardest[k].dealText, one.hardest[k].dealText);
    }
    EXPECT_DOUBLE_EQ(one.winnable, static_cast<double>(one.won) / 300);
    // Strict bounds hold only when some deals are won and some are not: with all 300 won, the
    // share would be 1 and no upper bound could exceed it. The two checks above for won and lost
    // deals cover that.
    EXPECT_LT(one.winnable95.low, one.winnable);
    EXPECT_GT(one.winnable95.high, one.winnable);
}

// The hardest deals are those that took most positions, and each one's text
// decides again to the same verdict over the same search.
TEST(SolveStats, TheHardestDealsCanBeCheckedFromTheirTexts)
{
    const tools::StatsSummary s = tools::runStats(run(200, 3));
    ASSERT_EQ(s.hardest.size(), tools::kHardestKept);
    EXPECT_EQ(s.hardest.front().nodes, s.worstNodes);
    std::set<std::uint64_t> seeds;
    for (std::size_t k = 0; k < s.hardest.size(); ++k) {
        const tools::HardDeal& d = s.hardest[k];
        if (k > 0) {
            EXPECT_GE(s.hardest[k - 1].nodes, d.nodes);
        }
        // The insertion reports false for a seed already seen, so a deal listed twice fails here.
        EXPECT_TRUE(seeds.insert(d.seed).second);
        EXPECT_GE(d.seed, 101u);
        EXPECT_LT(d.seed, 301u);
        const ParsedDeal parsed = parseDealText(d.dealText);
        ASSERT_TRUE(parsed.ok()) << d.dealText;
        // The limits must match those of the run; a lower one could stop the search early and
        // change both verdict and node count.
        const solver::SolveResult again = solver::solve(solver::positionOfDeck(parsed.deck), solver::Limits{});
        EXPECT_EQ(again.verdict, d.verdict) << "seed " << d.seed;
        EXPECT_EQ(again.nodes, d.nodes) << "seed " << d.seed;
    }
    // Holds while the list covers no more than half of the deals.
    EXPECT_GE(s.hardest.back().nodes, s.medianNodes);
}

// The figures are kept as totals and histograms, not as every deal's: they
// must still be those of the deals one by one, the positions exactly (each
// search repeats itself), the times in their order.
TEST(SolveStats, TheFiguresAreThoseOfTheDealsOneByOne)
{
    // An odd count gives a single middle value: nodes[100] after sorting, with 100 deals on either
    // side.
    const int deals = 201;
    const tools::StatsSummary s = tools::runStats(run(deals, 4));
    std::vector<std::uint64_t> nodes;
    std::uint64_t total = 0;
    for (int k = 0; k < deals; ++k) {
        const solver::SolveResult r = solver::solve(solver::positionOfDeck(seededDeck(101 + k)), {});
        nodes.push_back(r.nodes);
        total += r.nodes;
    }
    std::sort(nodes.begin(), nodes.end());
    EXPECT_EQ(s.medianNodes, nodes[deals / 2]);
    EXPECT_EQ(s.worstNodes, nodes.back());
    EXPECT_EQ(s.totalNodes, total);
    EXPECT_GT(s.medianSeconds, 0.0);
    EXPECT_LE(s.medianSeconds, s.p99Seconds);
    EXPECT_LE(s.p99Seconds, s.worstSeconds);
    EXPECT_LE(s.worstSeconds, s.totalSeconds);
    // The mean is a rounded quotient, so multiplying it back may miss the total by a tiny amount.
    EXPECT_NEAR(s.meanSeconds * deals, s.totalSeconds, 1e-9);
    EXPECT_GE(s.worstSeed, 101u);
    EXPECT_LT(s.worstSeed, 101u + deals);
}

TEST(SolveStats, FewerDealsThanThreadsAndNone)
{
    const tools::StatsSummary three = tools::runStats(run(3, 16));
    // The number of threads is cut to the number of deals, 16 to 3 here, and the list of hardest
    // deals is then just as short.
    EXPECT_EQ(three.jobs, 3);
    EXPECT_EQ(three.won + three.lost, 3);
    EXPECT_EQ(three.hardest.size(), 3u);
    const tools::StatsSummary none = tools::runStats(run(0, 4));
    EXPECT_EQ(none.won + none.lost + none.undecided, 0);
    EXPECT_TRUE(none.hardest.empty());
}

}  // namespace
