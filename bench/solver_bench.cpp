// How fast the solver decides deals, and what it costs in memory.
//
//   ravo_solver_bench                      all benchmarks, 10 000 deals
//   ravo_solver_bench --benchmark_filter=SolveDeals
//
// The figures for the whole set are the counters of BM_SolveDeals:
// deals_per_s, median_ms, worst_ms, nodes_per_s, peak_rss_MB (the process),
// peak_search_MB (the largest single search's own tables), and the verdicts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "solver/moves.h"
#include "solver/search.h"
#include "solver/seeded_deal.h"
#include "solver/state_key.h"

namespace {

using namespace ravo::solver;

constexpr std::uint64_t kFirstSeed = 1;

// The whole-set figures, printed once more in full after the table.
struct Summary {
    bool ran = false;
    std::size_t deals = 0;
    int won = 0;
    int lost = 0;
    int undecided = 0;
    double total = 0;
    double median = 0;
    double worst = 0;
    std::uint64_t nodes = 0;
    std::size_t peakSearchBytes = 0;
};
Summary summary;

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

void BM_SolveDeals(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const std::vector<Position>& starts = deals(count);
    std::vector<double> seconds(count);
    std::uint64_t nodes = 0;
    double total = 0;
    std::size_t peakSearch = 0;
    int won = 0;
    int lost = 0;
    int undecided = 0;
    for (auto _ : state) {
        nodes = 0;
        total = 0;
        won = lost = undecided = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const auto began = std::chrono::steady_clock::now();
            const SolveResult r = solve(starts[k], Limits{});
            seconds[k] = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            total += seconds[k];
            nodes += r.nodes;
            peakSearch = std::max(peakSearch, r.peakBytes);
            ++(r.verdict == Verdict::Won ? won : r.verdict == Verdict::Lost ? lost : undecided);
        }
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["deals"] = static_cast<double>(count);
    state.counters["deals_per_s"] = static_cast<double>(count) / total;
    state.counters["median_ms"] = sorted[count / 2] * 1e3;
    state.counters["worst_ms"] = sorted.back() * 1e3;
    state.counters["nodes_per_s"] = static_cast<double>(nodes) / total;
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    state.counters["peak_search_MB"] = static_cast<double>(peakSearch) / (1024.0 * 1024.0);
    summary = {true, count, won, lost, undecided, total, sorted[count / 2], sorted.back(), nodes, peakSearch};
    state.counters["won"] = won;
    state.counters["lost"] = lost;
    state.counters["undecided"] = undecided;
}
BENCHMARK(BM_SolveDeals)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    if (summary.ran)
        std::printf(
            "\n%zu deals (seeds %llu..%llu): %d won, %d cannot be won, %d undecided; %.0f deals/s, "
            "median %.3f ms, worst %.1f ms, %.0f nodes/s, peak RSS %.1f MB, largest search %.1f MB\n",
            summary.deals, static_cast<unsigned long long>(kFirstSeed),
            static_cast<unsigned long long>(kFirstSeed + summary.deals - 1), summary.won, summary.lost,
            summary.undecided, static_cast<double>(summary.deals) / summary.total, summary.median * 1e3,
            summary.worst * 1e3, static_cast<double>(summary.nodes) / summary.total, peakRssMegabytes(),
            static_cast<double>(summary.peakSearchBytes) / (1024.0 * 1024.0));
    return 0;
}
