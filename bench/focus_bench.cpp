// How long the keyboard's ring takes to find its targets once the table
// has changed, and to plan the keys to one of them.
//
//   ravo_focus_bench
//
// The tables are those met along the solver's winning lines of seeded
// deals: every one a table the player could have in front of them.
#include <benchmark/benchmark.h>

#include <vector>

#include "solver/play_move.h"
#include "solver/search.h"
#include "table/deal.h"
#include "table/deal_random.h"
#include "targets/focus_order.h"

namespace {

using namespace ravo;

const std::vector<TableModel>& tables()
{
    static const std::vector<TableModel> all = [] {
        std::vector<TableModel> out;
        for (std::uint64_t seed = 1; out.size() < 2000 && seed < 200; ++seed) {
            const CardGrid<std::int16_t> deck = seededDeck(seed);
            solver::Limits limits;
            limits.maxSeconds = 2;
            const solver::SolveResult result = solver::solve(solver::positionOfDeck(deck), limits);
            if (result.verdict != solver::Verdict::Won) continue;
            TableModel table = dealtTable(deck);
            out.push_back(table);
            for (const solver::Move& move : result.moves) {
                solver::playMove(table, move);
                out.push_back(table);
            }
        }
        return out;
    }();
    return all;
}

void BM_FocusRows(benchmark::State& state)
{
    const std::vector<TableModel>& all = tables();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(focusRows(all[k]));
        k = (k + 1) % all.size();
    }
    state.counters["tables"] = static_cast<double>(all.size());
}
BENCHMARK(BM_FocusRows)->Unit(benchmark::kMicrosecond);

// From the first target to the last: the longest way across the table.
void BM_FocusRoute(benchmark::State& state)
{
    const std::vector<TableModel>& all = tables();
    std::vector<FocusRows> rows;
    for (const TableModel& t : all) rows.push_back(focusRows(t));
    std::size_t k = 0;
    for (auto _ : state) {
        const FocusRows& r = rows[k];
        benchmark::DoNotOptimize(focusRoute(r, r.front().front().hit, r.back().back().hit));
        k = (k + 1) % rows.size();
    }
}
BENCHMARK(BM_FocusRoute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
