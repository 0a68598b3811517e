// How fast the solver decides deals, and what it costs in memory.
//
//   ravo_solver_bench                      all benchmarks, 10 000 deals
//   ravo_solver_bench --benchmark_filter=SolveDeals
//
// BM_HardestDeal decides each of the hardest deals known: nodes_per_s, and
// bytes_per_position of the table of positions the search met.
//
// The figures for the whole set are the counters of BM_SolveDeals:
// deals_per_s, median_ms, worst_ms, nodes_per_s, peak_rss_MB (the process),
// peak_search_MB (the largest single search's own tables), and the verdicts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <iostream>
#include <vector>

#include "bench/hardest_deals.h"
#include "solver/moves.h"
#include "solver/search.h"
#include "solver/state_key.h"
#include "table/deal_random.h"
#include "table/deal_text.h"
#include "tools/solve_stats.h"

namespace {

using namespace ravo::solver;
using ravo::seededDeck;
namespace tools = ravo::tools;

constexpr std::uint64_t kFirstSeed = 1;

// The whole-set figures, printed once more in full after the table.
tools::StatsRun lastRun;
tools::StatsSummary summary;
bool summaryRan = false;

const std::vector<Position>& deals(std::size_t count)
{
    static std::vector<Position> all;
    while (all.size() < count) all.push_back(positionOfDeck(seededDeck(kFirstSeed + all.size())));
    return all;
}

double peakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The same run as ravo-solve --stats, on one thread so that the times are
// those of a single search.
void BM_SolveDeals(benchmark::State& state)
{
    const tools::StatsRun run{static_cast<int>(state.range(0)), kFirstSeed, Limits{}, 1};
    tools::StatsSummary s;
    for (auto _ : state) s = tools::runStats(run);
    state.counters["deals"] = run.deals;
    state.counters["deals_per_s"] = run.deals / s.totalSeconds;
    state.counters["median_ms"] = s.medianSeconds * 1e3;
    state.counters["worst_ms"] = s.worstSeconds * 1e3;
    state.counters["nodes_per_s"] = static_cast<double>(s.totalNodes) / s.totalSeconds;
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    state.counters["peak_search_MB"] = static_cast<double>(s.peakSearchBytes) / (1024.0 * 1024.0);
    state.counters["won"] = s.won;
    state.counters["lost"] = s.lost;
    state.counters["undecided"] = s.undecided;
    lastRun = run;
    summary = s;
    summaryRan = true;
}
BENCHMARK(BM_SolveDeals)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One of the hardest deals known, decided from its text.
void BM_HardestDeal(benchmark::State& state)
{
    const ravo::bench::HardestDeal& deal = ravo::bench::kHardestDeals[static_cast<std::size_t>(state.range(0))];
    const ravo::ParsedDeal parsed = ravo::parseDealText(deal.text);
    if (!parsed.ok()) {
        state.SkipWithError("the deal text does not read");
        return;
    }
    const Position start = positionOfDeck(parsed.deck);
    SolveResult r;
    for (auto _ : state) r = solve(start, Limits{});
    if ((r.verdict == Verdict::Won) != deal.won) state.SkipWithError("the verdict differs from the one recorded");
    state.SetLabel("seed " + std::to_string(deal.seed));
    state.counters["nodes"] = static_cast<double>(r.nodes);
    state.counters["nodes_then"] = static_cast<double>(deal.nodes);
    // The table of positions met, over the positions in it.
    state.counters["positions"] = static_cast<double>(r.positionsSeen);
    state.counters["bytes_per_position"] = static_cast<double>(r.seenBytes) / static_cast<double>(r.positionsSeen);
    // One search's nodes, repeated each iteration: the rate is over the time of them all.
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(r.nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HardestDeal)->DenseRange(0, ravo::bench::kHardestDeals.size() - 1)->Unit(benchmark::kMillisecond);

// Positions met on the way to the verdicts of the first deals.
const std::vector<Position>& searchPositions()
{
    static const std::vector<Position> positions = [] {
        std::vector<Position> out;
        std::vector<Successor> moves;
        for (const Position& start : deals(200)) {
            Position p = start;
            for (int step = 0; step < 60; ++step) {
                out.push_back(p);
                generateMoves(p, moves, CellChoice::OneUpperCell);
                if (moves.empty()) break;
                p = moves[static_cast<std::size_t>(step * 7919) % moves.size()].after;
            }
        }
        return out;
    }();
    return positions;
}

void BM_GenerateMoves(benchmark::State& state)
{
    const std::vector<Position>& positions = searchPositions();
    std::vector<Successor> moves;
    std::size_t k = 0;
    for (auto _ : state) {
        generateMoves(positions[k], moves, CellChoice::OneUpperCell);
        benchmark::DoNotOptimize(moves.data());
        k = k + 1 == positions.size() ? 0 : k + 1;
    }
}
BENCHMARK(BM_GenerateMoves);

void BM_StateKey(benchmark::State& state)
{
    const std::vector<Position>& positions = searchPositions();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stateKey(positions[k]));
        k = k + 1 == positions.size() ? 0 : k + 1;
    }
}
BENCHMARK(BM_StateKey);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (summaryRan) {
        std::printf("\n");
        std::fflush(stdout);
        tools::printStatsText(std::cout, lastRun, summary, ravo::Language::English);
        std::printf("peak RSS %.1f MB, largest search %.1f MB\n", peakRssMegabytes(),
                    static_cast<double>(summary.peakSearchBytes) / (1024.0 * 1024.0));
    }
    return 0;
}
