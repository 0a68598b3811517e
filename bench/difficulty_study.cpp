// Compares measures of how hard a winnable deal is, over a run of seeded
// deals, and prints where each would cut the winnable deals into three
// bands of equal size.
//
//   ravo_difficulty_study [FIRST_SEED [DEALS [THREADS [full]]]]
//
// Measures of a won deal:
//   nodes   positions the search expanded before it found its line
//   length  moves in the line it found
//   share   along that line, the share of the legal moves after which the
//           deal can still be won, each successor searched as far as a new
//           game does (solver/difficulty.h); a narrow path is hard
//   full    the same share with every successor searched to 2 000 000
//           positions (with "full" only: one deal can take a minute)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string_view>
#include <thread>
#include <vector>

#include "solver/difficulty.h"
#include "solver/search.h"
#include "table/deal_random.h"

namespace {

using namespace ravo::solver;

constexpr Limits kLimits{2'000'000, 0};
constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

struct Study {
    Verdict verdict = Verdict::Undecided;
    double nodes = 0, length = 0, share = -1, full = -1;
    double solveMs = 0, shareMs = 0, fullMs = 0;
};

double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

Study study(std::uint64_t seed, bool withFull)
{
    Study s;
    const Position start = positionOfDeck(ravo::seededDeck(seed));
    auto t = std::chrono::steady_clock::now();
    const SolveResult r = solve(start, kLimits);
    s.solveMs = msSince(t);
    s.verdict = r.verdict;
    if (r.verdict != Verdict::Won) return s;
    s.nodes = static_cast<double>(r.nodes);
    s.length = static_cast<double>(r.moves.size());
    t = std::chrono::steady_clock::now();
    s.share = aliveShare(start, r.moves, kDifficultyBudget).value_or(-1);
    s.shareMs = msSince(t);
    if (withFull) {
        t = std::chrono::steady_clock::now();
        s.full = *aliveShare(start, r.moves, kUnbounded, kLimits.maxNodes);
        s.fullMs = msSince(t);
    }
    return s;
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

std::vector<double> ranks(const std::vector<double>& v)
{
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return v[x] < v[y]; });
    std::vector<double> r(v.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        for (std::size_t k = i; k <= j; ++k) r[order[k]] = static_cast<double>(i + j) / 2.0;
        i = j + 1;
    }
    return r;
}

// Spearman's rank correlation of two measures.
double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::vector<double> ra = ranks(a), rb = ranks(b);
    const double mean = (static_cast<double>(a.size()) - 1) / 2.0;
    double num = 0, da = 0, db = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        num += (ra[i] - mean) * (rb[i] - mean);
        da += (ra[i] - mean) * (ra[i] - mean);
        db += (rb[i] - mean) * (rb[i] - mean);
    }
    return num / std::sqrt(da * db);
}

void printTimes(const char* name, const std::vector<double>& ms)
{
    std::printf("  %-6s median %.2f ms, 99th percentile %.1f ms, worst %.1f ms\n", name, quantile(ms, 0.5),
                quantile(ms, 0.99), quantile(ms, 1));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const std::uint64_t count = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2000;
    const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 4;
    const bool withFull = argc > 4 && std::string_view(argv[4]) == "full";
    std::vector<Study> all(count);
    std::atomic<std::uint64_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::uint64_t i; (i = next++) < count;) all[i] = study(first + i, withFull);
        });
    for (std::thread& t : pool) t.join();

    // Every measure counted so that higher is harder.
    std::vector<double> nodes, length, share, full, solveMs, shareMs, fullMs;
    int won = 0, lost = 0, undecided = 0, unmeasured = 0;
    for (const Study& s : all) {
        if (s.verdict == Verdict::Lost) ++lost;
        if (s.verdict == Verdict::Undecided) ++undecided;
        if (s.verdict != Verdict::Won) continue;
        ++won;
        solveMs.push_back(s.solveMs);
        shareMs.push_back(s.shareMs);
        if (s.share < 0) {
            ++unmeasured;
            continue;
        }
        nodes.push_back(s.nodes);
        length.push_back(s.length);
        share.push_back(-s.share);
        if (withFull) {
            full.push_back(-s.full);
            fullMs.push_back(s.fullMs);
        }
    }
    std::printf("seeds %llu..%llu: %d won, %d lost, %d undecided; %d won deals over the difficulty budget\n",
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(first + count - 1), won, lost,
                undecided, unmeasured);
    std::vector<std::pair<const char*, const std::vector<double>*>> measures{
        {"nodes", &nodes}, {"length", &length}, {"share", &share}};
    if (withFull) measures.push_back({"full", &full});
    std::printf("%-7s %10s %12s %12s %10s %10s  (share: negated, higher is harder)\n", "measure", "min", "easy|medium",
                "medium|hard", "max", "median");
    for (const auto& [name, v] : measures)
        std::printf("%-7s %10.4f %12.4f %12.4f %10.4f %10.4f\n", name, quantile(*v, 0), quantile(*v, 1.0 / 3),
                    quantile(*v, 2.0 / 3), quantile(*v, 1), quantile(*v, 0.5));
    std::printf("rank correlations:\n");
    for (std::size_t i = 0; i < measures.size(); ++i)
        for (std::size_t j = i + 1; j < measures.size(); ++j)
            std::printf("  %-6s ~ %-6s %+.3f\n", measures[i].first, measures[j].first,
                        rankCorrelation(*measures[i].second, *measures[j].second));
    std::vector<int> bands(3, 0);
    for (double v : share) ++bands[static_cast<int>(bandOf(-v))];
    std::printf("bands of the game's limits (%.4f, %.4f): easy %d, medium %d, hard %d\n", kEasyFrom, kMediumFrom,
                bands[0], bands[1], bands[2]);
    std::printf("time per won deal:\n");
    printTimes("solve", solveMs);
    printTimes("share", shareMs);
    if (withFull) printTimes("full", fullMs);
    return 0;
}
