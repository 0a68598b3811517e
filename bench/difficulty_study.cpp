// Compares measures of how hard a winnable deal is, over a run of seeded
// deals, and prints where each would cut the winnable deals into three
// bands of equal size.
//
//   ravo_difficulty_study [FIRST_SEED [DEALS [THREADS [quick]]]]
//
// With "quick", the full share (every successor searched to its end, which
// can take a minute for one deal) is left out and shown as the quick one.
//
// Measures of a won deal:
//   nodes   positions the search expanded before it found its line
//   length  moves in the line it found
//   narrow  along that line, the share of the legal moves (one per distinct
//           place) after which the deal can still be won, averaged over the
//           line; a narrow path (a low share) is hard for a person, who does
//           not see which move keeps the game alive
//   risky   along the line, how many positions have at least one legal move
//           that loses the deal for good
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <string_view>
#include <thread>
#include <vector>

#include "solver/moves.h"
#include "solver/search.h"
#include "table/deal_random.h"

namespace {

using namespace ravo::solver;

constexpr Limits kLimits{2'000'000, 0};
// A bound that a new game can afford for each move along the line.
constexpr Limits kQuickLimits{5'000, 0};

struct Study {
    std::uint64_t seed = 0;
    Verdict verdict = Verdict::Undecided;
    double nodes = 0, length = 0, narrow = 0, risky = 0, quick = 0;
    int undecidedSteps = 0;
    double solveSeconds = 0, narrowSeconds = 0, quickSeconds = 0;
};

// The share of moves along `line` after which the deal can still be won,
// each successor searched within `limits`; one left undecided counts for
// neither side.
double aliveShare(const Position& start, const std::vector<Move>& line, const Limits& limits, double* risky,
                  int* undecided)
{
    Position p = start;
    std::vector<Successor> next;
    double shares = 0;
    int counted = 0;
    for (const Move& m : line) {
        next.clear();
        generateMoves(p, next, CellChoice::OneUpperCell);
        int alive = 0, dead = 0;
        for (const Successor& n : next) {
            const Verdict v = n.move == m ? Verdict::Won : solve(n.after, limits).verdict;
            if (v == Verdict::Won) ++alive;
            else if (v == Verdict::Lost) ++dead;
            else if (undecided) ++*undecided;
        }
        if (alive + dead > 0) {
            shares += static_cast<double>(alive) / (alive + dead);
            ++counted;
        }
        if (dead > 0 && risky) *risky += 1;
        for (const Successor& n : next)
            if (n.move == m) p = n.after;
    }
    return counted ? shares / counted : 1.0;
}

double secondsSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

bool quickOnly = false;

Study study(std::uint64_t seed)
{
    Study s;
    s.seed = seed;
    const Position start = positionOfDeck(ravo::seededDeck(seed));
    auto t = std::chrono::steady_clock::now();
    const SolveResult r = solve(start, kLimits);
    s.solveSeconds = secondsSince(t);
    s.verdict = r.verdict;
    if (r.verdict != Verdict::Won) return s;
    s.nodes = static_cast<double>(r.nodes);
    s.length = static_cast<double>(r.moves.size());
    t = std::chrono::steady_clock::now();
    s.quick = aliveShare(start, r.moves, kQuickLimits, quickOnly ? &s.risky : nullptr, nullptr);
    s.quickSeconds = secondsSince(t);
    if (quickOnly) {
        s.narrow = s.quick;
        return s;
    }
    t = std::chrono::steady_clock::now();
    s.narrow = aliveShare(start, r.moves, kLimits, &s.risky, &s.undecidedSteps);
    s.narrowSeconds = secondsSince(t);
    return s;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// Spearman's rank correlation of two measures.
double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b)
{
    auto ranks = [](const std::vector<double>& v) {
        std::vector<std::size_t> order(v.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return v[x] < v[y]; });
        std::vector<double> r(v.size());
        for (std::size_t i = 0; i < order.size();) {
            std::size_t j = i;
            while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
            for (std::size_t k = i; k <= j; ++k) r[order[k]] = (static_cast<double>(i + j)) / 2.0;
            i = j + 1;
        }
        return r;
    };
    const std::vector<double> ra = ranks(a), rb = ranks(b);
    const double n = static_cast<double>(a.size());
    const double mean = (n - 1) / 2.0;
    double num = 0, da = 0, db = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        num += (ra[i] - mean) * (rb[i] - mean);
        da += (ra[i] - mean) * (ra[i] - mean);
        db += (rb[i] - mean) * (rb[i] - mean);
    }
    return num / std::sqrt(da * db);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const std::uint64_t count = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2000;
    const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 4;
    quickOnly = argc > 4 && std::string_view(argv[4]) == "quick";
    std::vector<Study> all(count);
    std::atomic<std::uint64_t> nextIndex{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::uint64_t i; (i = nextIndex++) < count;) all[i] = study(first + i);
        });
    for (std::thread& t : pool) t.join();

    std::vector<double> nodes, length, narrow, risky, quick, solveTimes, narrowTimes, quickTimes;
    int won = 0, lost = 0, undecided = 0, undecidedSteps = 0;
    for (const Study& s : all) {
        if (s.verdict == Verdict::Lost) ++lost;
        if (s.verdict == Verdict::Undecided) ++undecided;
        if (s.verdict != Verdict::Won) continue;
        ++won;
        undecidedSteps += s.undecidedSteps;
        nodes.push_back(s.nodes);
        length.push_back(s.length);
        narrow.push_back(-s.narrow);  // higher is harder for every measure
        risky.push_back(s.risky);
        quick.push_back(-s.quick);
        solveTimes.push_back(s.solveSeconds * 1e3);
        narrowTimes.push_back(s.narrowSeconds * 1e3);
        quickTimes.push_back(s.quickSeconds * 1e3);
    }
    std::printf("seeds %llu..%llu: %d won, %d lost, %d undecided; %d successor searches undecided\n",
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(first + count - 1), won, lost,
                undecided, undecidedSteps);
    const std::vector<std::pair<const char*, const std::vector<double>*>> measures{
        {"nodes", &nodes}, {"length", &length}, {"narrow", &narrow}, {"risky", &risky}, {"quick", &quick}};
    std::printf("%-8s %12s %12s %12s %12s %12s\n", "measure", "min", "easy|medium", "medium|hard", "max", "median");
    for (const auto& [name, v] : measures)
        std::printf("%-8s %12.4f %12.4f %12.4f %12.4f %12.4f\n", name, quantile(*v, 0), quantile(*v, 1.0 / 3),
                    quantile(*v, 2.0 / 3), quantile(*v, 1), quantile(*v, 0.5));
    std::printf("rank correlations:\n");
    for (std::size_t i = 0; i < measures.size(); ++i)
        for (std::size_t j = i + 1; j < measures.size(); ++j)
            std::printf("  %-6s ~ %-6s %+.3f\n", measures[i].first, measures[j].first,
                        rankCorrelation(*measures[i].second, *measures[j].second));
    std::printf("time per won deal, ms (median, 99th percentile, worst): solve %.2f %.2f %.2f; narrow %.1f %.1f %.1f; "
                "quick %.1f %.1f %.1f\n",
                quantile(solveTimes, 0.5), quantile(solveTimes, 0.99), quantile(solveTimes, 1),
                quantile(narrowTimes, 0.5), quantile(narrowTimes, 0.99), quantile(narrowTimes, 1),
                quantile(quickTimes, 0.5), quantile(quickTimes, 0.99), quantile(quickTimes, 1));
    // Agreement of the quick share's bands with the full one's.
    const double n1 = quantile(narrow, 1.0 / 3), n2 = quantile(narrow, 2.0 / 3);
    const double q1 = quantile(quick, 1.0 / 3), q2 = quantile(quick, 2.0 / 3);
    int same = 0;
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        const int a = narrow[i] <= n1 ? 0 : narrow[i] <= n2 ? 1 : 2;
        const int b = quick[i] <= q1 ? 0 : quick[i] <= q2 ? 1 : 2;
        same += a == b;
    }
    std::printf("quick and narrow put %.1f %% of won deals in the same band\n", 100.0 * same / narrow.size());
    return 0;
}
