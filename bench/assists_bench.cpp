// How long the player waits for a hint, an undo and a redo.
//
//   ravo_assists_bench
//
// BM_Hint answers a hint on every table met along random games (part of a
// winning line, then random moves, the history kept), the look back through
// the history included when a table is lost; its counters median_ms, p99_ms
// and worst_ms are over those tables. BM_Hint/0 is a game with the
// "can I still win?" mark off; BM_Hint/1 one with it on, where the mark has
// decided each table as it was played and the history keeps the verdicts
// and the winning lines found.
// worst_move_ms is the worst of the hints that name a move, worst_back_ms of
// those that go back or find the deal lost. BM_Undo and BM_Redo take one step on a
// game of 60 moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "play/history.h"
#include "solver/kept_verdict.h"
#include "solver/hint.h"
#include "solver/moves.h"
#include "solver/play_move.h"
#include "table/deal_random.h"

namespace {

using namespace ravo;
using namespace ravo::solver;

// Seeds both the decks, numbered 1 to 300, and the generator that picks the moves, so each run
// draws on the same decks and the same random sequence.
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kGames = 300;
constexpr int kRandomMoves = 40;

// One game: the table after every move, and the history at that point.
struct Game {
    std::vector<TableModel> tables;
    History history;  // of the whole game
    History marked;   // the same, with the mark's verdict of every table
};

const std::vector<Game>& games()
{
    static std::vector<Game> all = [] {
        std::vector<Game> made;
        std::mt19937_64 chance(kFirstSeed);
        std::vector<Successor> moves;
        for (int g = 0; g < kGames; ++g) {
            const CardGrid<std::int16_t> deck = seededDeck(kFirstSeed + static_cast<std::uint64_t>(g));
            Game game;
            TableModel table = dealtTable(deck);
            game.history.begin(table);
            game.marked.begin(table);
            // As the mark does on its own thread when a table is shown.
            auto decide = [&] {
                const SolveResult r = solve(positionOf(table), kHintLimits);
                keepVerdict(game.marked, r.verdict, r.moves);
            };
            decide();
            game.tables.push_back(table);
            auto play = [&](const Move& move) {
                const Outcome done = playMove(table, move);
                game.history.record(table, done.won);
                game.marked.record(table, done.won);
                decide();
                game.tables.push_back(table);
            };
            const SolveResult line = solve(positionOfDeck(deck), kHintLimits);
            const std::size_t prefix = line.moves.empty() ? 0 : chance() % (line.moves.size() + 1);
            for (std::size_t k = 0; k < prefix; ++k) play(line.moves[k]);
            for (int k = 0; k < kRandomMoves; ++k) {
                generateMoves(positionOf(table), moves);
                if (moves.empty()) break;
                play(moves[chance() % moves.size()].move);
            }
            made.push_back(std::move(game));
        }
        return made;
    }();
    return all;
}

// Takes its own copy to sort, and needs at least one value. With ten values, p = 0.5 picks index
// 5, while p = 1.0 would pick index 10 and is held to 9, the largest.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_Hint(benchmark::State& state)
{
    const std::vector<Game>& all = games();
    std::vector<double> ms;
    double worstMove = 0, worstLookBack = 0;  // hints of a move; of going back or of a deal lost
    int moves = 0, back = 0, lostFromDeal = 0, undecided = 0;
    for (auto _ : state) {
        ms.clear();
        worstMove = worstLookBack = 0;
        moves = back = lostFromDeal = undecided = 0;
        for (const Game& game : all) {
            History history = state.range(0) == 0 ? game.history : game.marked;
            for (std::size_t k = game.tables.size(); k-- > 0;) {
                const auto began = std::chrono::steady_clock::now();
                const Hint hint = findHint(game.tables[k], history);
                const auto took = std::chrono::steady_clock::now() - began;
                ms.push_back(std::chrono::duration<double, std::milli>(took).count());
                benchmark::DoNotOptimize(hint);
                double& worst = hint.kind == HintKind::Move ? worstMove : worstLookBack;
                worst = std::max(worst, ms.back());
                switch (hint.kind) {
                case HintKind::Move: ++moves; break;
                case HintKind::GoBack: ++back; break;
                case HintKind::LostFromDeal: ++lostFromDeal; break;
                case HintKind::Undecided: ++undecided; break;
                case HintKind::Stopped:
                case HintKind::Won: break;
                }
                TableModel scratch = game.tables[k];
                history.undo(scratch);
            }
        }
    }
    state.counters["tables"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["worst_ms"] = percentile(ms, 1.0);
    state.counters["worst_move_ms"] = worstMove;
    state.counters["worst_back_ms"] = worstLookBack;
    state.counters["move"] = moves;
    state.counters["go_back"] = back;
    state.counters["lost_from_deal"] = lostFromDeal;
    state.counters["undecided"] = undecided;
}
BENCHMARK(BM_Hint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

const Game& longGame()
{
    static const Game game = [] {
        // More than 60 tables means at least 60 moves. If no game is that long, the first one
        // serves, whatever its length.
        for (const Game& g : games())
            if (g.tables.size() > 60) return g;
        return games().front();
    }();
    return game;
}

void BM_Undo(benchmark::State& state)
{
    History history = longGame().history;
    TableModel table = longGame().tables.back();
    for (auto _ : state) {
        if (!history.canUndo()) {
            // Once everything is undone the full history is copied back, with the clock stopped so
            // that the copy is not charged to undo.
            state.PauseTiming();
            history = longGame().history;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(history.undo(table));
    }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

void BM_Redo(benchmark::State& state)
{
    History history = longGame().history;
    TableModel table = longGame().tables.front();
    // Takes back all the moves in one call, so that the loop has the whole game to redo.
    history.undo(table, history.movesMade());
    // Kept for refilling: the game's own history stands at its last move, with nothing to redo.
    const History atStart = history;
    for (auto _ : state) {
        if (!history.canRedo()) {
            state.PauseTiming();
            history = atStart;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(history.redo(table));
    }
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
