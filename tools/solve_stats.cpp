#include "tools/solve_stats.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "table/deal_random.h"
#include "table/deal_text.h"
#include "texts/text_catalogue.h"
#include "solver/difficulty.h"
#include "tools/log_histogram.h"
#include "tools/solve_report.h"

namespace ravo::tools {


Interval wilsonInterval(long long successes, long long trials, double z)
{
    if (trials <= 0) return {0, 1};
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

int coreCount()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

namespace {

// Deterministic order, so that the same deals are named however the work was
// shared between threads.
bool harder(const HardDeal& a, const HardDeal& b) { return a.nodes != b.nodes ? a.nodes > b.nodes : a.seed < b.seed; }

struct WorkerTally {
    int won = 0;
    int lost = 0;
    int undecided = 0;
    std::uint64_t totalNanoseconds = 0;
    std::uint64_t totalNodes = 0;
    std::uint64_t worstNanoseconds = 0;
    std::uint64_t worstNodes = 0;
    std::uint64_t worstSeed = 0;
    bool any = false;
    std::size_t peakSearchBytes = 0;
    std::vector<HardDeal> hardest;  // a heap under harder(): the easiest kept on top
    int bands[3] = {0, 0, 0};
    int unmeasured = 0;
};

// The first of equal times names the deal, as a single thread would.
void keepIfSlowest(WorkerTally& tally, std::uint64_t nanoseconds, std::uint64_t seed)
{
    if (!tally.any || nanoseconds > tally.worstNanoseconds ||
        (nanoseconds == tally.worstNanoseconds && seed < tally.worstSeed)) {
        tally.worstNanoseconds = nanoseconds;
        tally.worstSeed = seed;
        tally.any = true;
    }
}

void keepIfHard(std::vector<HardDeal>& kept, HardDeal deal)
{
    if (kept.size() < kHardestKept) {
        kept.push_back(deal);
        std::push_heap(kept.begin(), kept.end(), harder);
    } else if (harder(deal, kept.front())) {
        std::pop_heap(kept.begin(), kept.end(), harder);
        kept.back() = deal;
        std::push_heap(kept.begin(), kept.end(), harder);
    }
}

}  // namespace

StatsSummary runStats(const StatsRun& run)
{
    StatsSummary s;
    const std::size_t count = run.deals > 0 ? static_cast<std::size_t>(run.deals) : 0;
    s.jobs = std::clamp(run.jobs > 0 ? run.jobs : coreCount(), 1, std::max(1, run.deals));
    // Nothing is kept per deal, so that a hundred million deals take the
    // memory of ten thousand: running totals, the slowest and hardest
    // deals, and histograms fine enough for the median and the 99th
    // percentile (times are counted in nanoseconds).
    LogHistogram times;
    LogHistogram nodes;
    std::vector<WorkerTally> tallies(static_cast<std::size_t>(s.jobs));

    // Small chunks keep the threads busy to the end: a few deals take a
    // thousand times the median.
    constexpr std::size_t kChunk = 64;
    std::atomic<std::size_t> next{0};
    auto work = [&](WorkerTally& tally) {
        for (;;) {
            const std::size_t from = next.fetch_add(kChunk);
            if (from >= count) return;
            for (std::size_t k = from; k < std::min(count, from + kChunk); ++k) {
                const std::uint64_t seed = run.firstSeed + k;
                const solver::Position start = solver::positionOfDeck(seededDeck(seed));
                const solver::SolveResult r = solver::solve(start, run.limits);
                if (run.difficulty && r.verdict == solver::Verdict::Won) {
                    if (const std::optional<double> share =
                            solver::aliveShare(start, r.moves, solver::kDifficultyBudget))
                        ++tally.bands[static_cast<int>(solver::bandOf(*share))];
                    else
                        ++tally.unmeasured;
                }
                ++(r.verdict == solver::Verdict::Won    ? tally.won
                   : r.verdict == solver::Verdict::Lost ? tally.lost
                                                        : tally.undecided);
                const auto nanoseconds = static_cast<std::uint64_t>(std::llround(r.seconds * 1e9));
                times.add(nanoseconds);
                nodes.add(r.nodes);
                tally.totalNanoseconds += nanoseconds;
                tally.totalNodes += r.nodes;
                tally.worstNodes = std::max(tally.worstNodes, r.nodes);
                keepIfSlowest(tally, nanoseconds, seed);
                tally.peakSearchBytes = std::max(tally.peakSearchBytes, r.peakBytes);
                keepIfHard(tally.hardest, HardDeal{seed, r.nodes, r.seconds, r.verdict, {}});
            }
        }
    };
    const auto began = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 1; t < tallies.size(); ++t) threads.emplace_back(work, std::ref(tallies[t]));
        work(tallies[0]);
    }
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    WorkerTally all;
    for (const WorkerTally& tally : tallies) {
        s.won += tally.won;
        s.lost += tally.lost;
        s.undecided += tally.undecided;
        for (int b = 0; b < 3; ++b) s.bands[b] += tally.bands[b];
        s.unmeasured += tally.unmeasured;
        all.totalNanoseconds += tally.totalNanoseconds;
        all.totalNodes += tally.totalNodes;
        all.worstNodes = std::max(all.worstNodes, tally.worstNodes);
        if (tally.any) keepIfSlowest(all, tally.worstNanoseconds, tally.worstSeed);
        s.peakSearchBytes = std::max(s.peakSearchBytes, tally.peakSearchBytes);
        s.hardest.insert(s.hardest.end(), tally.hardest.begin(), tally.hardest.end());
    }
    std::sort(s.hardest.begin(), s.hardest.end(), harder);
    if (s.hardest.size() > kHardestKept) s.hardest.resize(kHardestKept);
    for (HardDeal& deal : s.hardest) deal.dealText = formatDealText(seededDeck(deal.seed));

    const int decided = s.won + s.lost;
    s.winnable = decided == 0 ? 0 : static_cast<double>(s.won) / decided;
    s.winnable95 = wilsonInterval(s.won, decided);
    if (count == 0) return s;
    auto seconds = [](std::uint64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; };
    s.totalSeconds = seconds(all.totalNanoseconds);
    s.totalNodes = all.totalNodes;
    s.worstSeconds = seconds(all.worstNanoseconds);
    s.worstSeed = all.worstSeed;
    s.meanSeconds = s.totalSeconds / static_cast<double>(count);
    s.medianSeconds = seconds(times.atRank(count / 2));
    s.p99Seconds = seconds(times.atRank(std::min(count - 1, count * 99 / 100)));
    s.medianNodes = nodes.atRank(count / 2);
    s.worstNodes = all.worstNodes;
    return s;
}

namespace {
std::string share(int count, int of)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%6d (%.2f %%)", count, of == 0 ? 0.0 : 100.0 * count / of);
    return buffer;
}

std::string percent(double fraction, Language language)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", 100.0 * fraction);
    std::string text = buffer;
    if (language == Language::Russian) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string_view verdictWord(solver::Verdict verdict, Language language)
{
    switch (verdict) {
    case solver::Verdict::Won: return textOf(TextId::VerdictWon, language);
    case solver::Verdict::Lost: return textOf(TextId::VerdictLost, language);
    case solver::Verdict::Undecided:
    case solver::Verdict::Stopped: break;
    }
    return textOf(TextId::VerdictUndecided, language);
}
}  // namespace

void printStatsText(std::ostream& out, const StatsRun& run, const StatsSummary& s, Language language)
{
    auto time = [&](double seconds) { return durationWords(seconds, language); };
    auto line = [&](TextId id, std::initializer_list<std::string_view> args) {
        out << filled(id, language, args) << "\n";
    };
    auto number = [](auto n) { return std::to_string(n); };
    const std::uint64_t lastSeed = run.firstSeed + static_cast<std::uint64_t>(run.deals) - 1;
    line(TextId::StatsDeals, {number(run.deals), number(run.firstSeed), number(lastSeed), number(s.jobs)});
    line(TextId::StatsWon, {share(s.won, run.deals)});
    line(TextId::StatsLost, {share(s.lost, run.deals)});
    line(TextId::StatsUndecided, {share(s.undecided, run.deals)});
    line(TextId::StatsWinnable, {percent(s.winnable, language), percent(s.winnable95.low, language),
                                 percent(s.winnable95.high, language)});
    line(TextId::StatsTime, {time(s.medianSeconds), time(s.meanSeconds), time(s.p99Seconds), time(s.worstSeconds),
                             number(s.worstSeed), time(s.totalSeconds), time(s.wallSeconds)});
    line(TextId::StatsPositions, {number(s.medianNodes), number(s.worstNodes), number(s.totalNodes)});
    if (run.difficulty)
        line(TextId::StatsBands, {share(s.bands[0], s.won), share(s.bands[1], s.won), share(s.bands[2], s.won),
                                  number(s.unmeasured)});
    line(TextId::StatsHardest, {});
    for (const HardDeal& deal : s.hardest) {
        out << filled(TextId::StatsHardDeal, language,
                      {number(deal.seed), number(deal.nodes), time(deal.seconds), verdictWord(deal.verdict, language)})
            << "\n    " << deal.dealText << "\n";
    }
}

void printStatsJson(std::ostream& out, const StatsRun& run, const StatsSummary& s)
{
    out << "{\n  \"deals\": " << run.deals << ",\n  \"first_seed\": " << run.firstSeed << ",\n  \"jobs\": " << s.jobs
        << ",\n  \"won\": " << s.won << ",\n  \"lost\": " << s.lost << ",\n  \"undecided\": " << s.undecided
        << ",\n  \"winnable\": {\"fraction\": " << s.winnable << ", \"wilson95\": [" << s.winnable95.low << ", "
        << s.winnable95.high << "]}"
        << ",\n  \"seconds\": {\"median\": " << s.medianSeconds << ", \"mean\": " << s.meanSeconds
        << ", \"p99\": " << s.p99Seconds << ", \"worst\": " << s.worstSeconds << ", \"total\": " << s.totalSeconds
        << ", \"wall\": " << s.wallSeconds << "},\n  \"worst_seed\": " << s.worstSeed
        << ",\n  \"nodes\": {\"median\": " << s.medianNodes << ", \"worst\": " << s.worstNodes
        << ", \"total\": " << s.totalNodes << "},\n";
    if (run.difficulty)
        out << "  \"difficulty\": {\"easy\": " << s.bands[0] << ", \"medium\": " << s.bands[1]
            << ", \"hard\": " << s.bands[2] << ", \"unmeasured\": " << s.unmeasured << "},\n";
    out << "  \"hardest\": [";
    for (std::size_t k = 0; k < s.hardest.size(); ++k) {
        const HardDeal& d = s.hardest[k];
        out << (k == 0 ? "\n" : ",\n") << "    {\"seed\": " << d.seed << ", \"nodes\": " << d.nodes
            << ", \"seconds\": " << d.seconds << ", \"verdict\": \""
            << (d.verdict == solver::Verdict::Won ? "won" : d.verdict == solver::Verdict::Lost ? "lost" : "undecided")
            << "\", \"deal\": " << jsonString(d.dealText) << "}";
    }
    out << (s.hardest.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace ravo::tools
