// What the record of play costs: a move's step on the caller's thread, and
// the statistics window's read over a long record.
//
//   ravo_record_bench [--benchmark_filter=...]
//
// The files lie in the system's temporary folder, on the disk it has.
// BM_AddStep records one move per iteration into a real file (a game of 200
// moves, finished, then the next), the log's checkpoints included; its
// counters median_us, p99_us, worst_us and calls_over_1ms are over every
// call of the last run.
// BM_GamesAndStatistics reads 100 000 recorded games and works out their
// statistics; BM_Open opens that file (with its check that the file is
// whole) and BM_KeptGame finds the game to continue there.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/statistics.h"
#include "table/deal_random.h"
#include "table/deal_text.h"

namespace {

using namespace ravo;
using namespace ravo::record;
namespace fs = std::filesystem;

// A folder of this run's own, removed at the end.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("ravo-record-bench-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

const Folder& folder()
{
    static const Folder f;
    return f;
}

Step aMove(int k)
{
    // The record takes any two clicks; the rules are not asked here.
    return Step{Step::Kind::Move, Hit::onCard(CardId{1 + k % 4, 2 + k % 12}), Hit::onPlace(1 + k % 11), Mover::Player,
                k};
}

std::unique_ptr<GameRecord> opened(const fs::path& file)
{
    GameRecord::Opened o = GameRecord::open(file);
    if (!o.record) std::fprintf(stderr, "%s: %s\n", file.c_str(), o.detail.c_str());
    return std::move(o.record);
}

void BM_AddStep(benchmark::State& state)
{
    const fs::path file = folder().path / "steps.sqlite";
    auto record = opened(file);
    if (!record) {
        state.SkipWithError("the record does not open");
        return;
    }
    const DealFacts deal{formatDealText(seededDeck(1)), 1, solver::Verdict::Won, solver::Difficulty::Easy};
    std::int64_t game = 0;  // 0 between games
    int k = 0;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        bool ok;
        if (game == 0) {
            const auto started = record->startGame(deal, k, aMove(k));
            ok = started.has_value();
            game = started.value_or(0);
        } else {
            ok = record->addStep(game, aMove(k));
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        if (!ok) {
            state.SkipWithError(record->lastError().c_str());
            return;
        }
        if (++k % 200 == 0) {
            state.PauseTiming();
            record->finish(game, Result::Won, k);
            game = 0;
            state.ResumeTiming();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    state.counters["calls_over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
    state.counters["calls"] = static_cast<double>(micros.size());
}
BENCHMARK(BM_AddStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

constexpr int kGames = 100'000;

// 100 000 finished games of 30 steps each, written in one transaction.
const fs::path& longRecord()
{
    static const fs::path file = [] {
        const fs::path f = folder().path / "long.sqlite";
        auto record = opened(f);
        std::vector<KeptGame> games;
        games.reserve(kGames);
        for (int g = 0; g < kGames; ++g) {
            KeptGame kept;
            GameSummary& s = kept.summary;
            const auto seed = static_cast<std::uint32_t>(g % 500 + 1);
            s.deal = DealFacts{formatDealText(seededDeck(seed)), seed,
                               g % 5 == 0 ? solver::Verdict::Lost : solver::Verdict::Won, std::nullopt};
            if (s.deal.verdict == solver::Verdict::Won) s.deal.difficulty = static_cast<solver::Difficulty>(g % 3);
            s.started = 1'700'000'000 + g * 600;
            s.ended = s.started + 100 + g % 900;
            s.result = g % 5 == 0 ? Result::GivenUpLost : g % 7 == 0 ? Result::WonByDemo : Result::Won;
            s.moves = 30;
            for (int k = 0; k < 30; ++k) kept.steps.push_back(aMove(k));
            games.push_back(std::move(kept));
        }
        // One game left to continue, at the end.
        games.back().summary.result = Result::Unfinished;
        const auto t0 = std::chrono::steady_clock::now();
        if (!record || !record->addPlayedGames(games))
            std::fprintf(stderr, "the long record was not written: %s\n", record ? record->lastError().c_str() : "");
        std::printf("100 000 games of 30 steps written in one transaction: %.2f s, file %.1f MB\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
                    static_cast<double>(fs::file_size(f)) / 1e6);
        return f;
    }();
    return file;
}

void BM_GamesAndStatistics(benchmark::State& state)
{
    auto record = opened(longRecord());
    std::size_t read = 0;
    for (auto _ : state) {
        const std::vector<GameSummary> games = record->games();
        const Statistics s = statisticsOf(games);
        read = games.size();
        benchmark::DoNotOptimize(s.bestStreak);
    }
    state.counters["games"] = static_cast<double>(read);
    if (read != kGames) state.SkipWithError("not every game was read");
}
BENCHMARK(BM_GamesAndStatistics)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state)
{
    const fs::path& file = longRecord();
    for (auto _ : state) {
        auto record = opened(file);
        if (!record) state.SkipWithError("the record does not open");
        benchmark::DoNotOptimize(record.get());
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_KeptGame(benchmark::State& state)
{
    auto record = opened(longRecord());
    for (auto _ : state) {
        const std::optional<KeptGame> kept = record->keptGame();
        if (!kept) state.SkipWithError("no kept game found");
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_KeptGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
