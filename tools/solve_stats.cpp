/*
 * Decides a range of seeded deals on several threads and turns the outcomes into figures, printed
 * as text or as JSON. Worker threads claim chunks of seeds, solve each deal and add it to a tally
 * of their own; after they have joined, the tallies merge into one and summarize() derives the
 * shares, percentiles and hardest deals. The histograms are the only part of a tally the threads
 * share. Ties are broken by seed, so the deals named do not depend on which thread solved what.
 * The JSON carries the raw tally beside the rounded figures, so that parts of a range can be
 * merged later.
 */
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


// Unlike p ± z·sqrt(p(1-p)/n), this keeps a width when p is 0 or 1: 0 successes in 10 trials at z
// = 1.96 give centre and half both about 0.139, so the interval is 0 to 0.278. The clamps take off
// what rounding may push outside 0..1.
Interval wilsonInterval(long long successes, long long trials, double z)
{
    // Without trials nothing is known of the share, so the interval is the whole of 0..1; this
    // also keeps n from dividing by zero.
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
    // The standard lets hardware_concurrency() return 0 when the number cannot be told.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

namespace {

// Deterministic order, so that the same deals are named however the work was
// shared between threads.
bool harder(const HardDeal& a, const HardDeal& b) { return a.nodes != b.nodes ? a.nodes > b.nodes : a.seed < b.seed; }

// The first of equal times names the deal, as a single thread would.
void keepIfSlowest(StatsTally& tally, std::uint64_t nanoseconds, std::uint64_t seed)
{
    // `any` marks a tally that holds a deal already. Without it a first deal of 0 ns would lose to
    // the initial zeros and seed 0 would be named.
    if (!tally.any || nanoseconds > tally.worstNanoseconds ||
        (nanoseconds == tally.worstNanoseconds && seed < tally.worstSeed)) {
        tally.worstNanoseconds = nanoseconds;
        tally.worstSeed = seed;
        tally.any = true;
    }
}

// Under harder() the heap's front is the easiest deal kept, so one comparison decides whether a
// newcomer gets in. Once kHardestKept are held, a harder deal replaces that front: pop_heap moves
// it to the back, where it is overwritten before push_heap restores the order. `kept` must be a
// heap already, or empty.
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

double secondsOf(std::uint64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; }

}  // namespace

StatsRun shardOf(StatsRun whole, int shard, int shards)
{
    // The number of deals that come before shard k + 1. Ten deals in three shards give 0, 3, 6,
    // 10, so with first seed 1 the third shard starts at seed 7 and holds 4. The product is taken
    // in long long because 100,000,000 deals times 22 no longer fits an int.
    const auto at = [&](int k) { return static_cast<int>(static_cast<long long>(whole.deals) * k / shards); };
    StatsRun part = whole;
    // The range is copied from `whole` before its seeds are narrowed, so every shard records the
    // same range; mergeStats() refuses files whose ranges differ.
    part.rangeFirstSeed = whole.firstSeed;
    part.rangeDeals = whole.deals;
    part.shard = shard;
    part.shards = shards;
    part.firstSeed = whole.firstSeed + static_cast<std::uint64_t>(at(shard - 1));
    part.deals = at(shard) - at(shard - 1);
    return part;
}

void StatsTally::add(const DealOutcome& deal)
{
    // A verdict that is neither Won nor Lost, Stopped included, counts as undecided, so deals()
    // equals the number of calls.
    ++(deal.verdict == solver::Verdict::Won    ? won
       : deal.verdict == solver::Verdict::Lost ? lost
                                               : undecided);
    // Band -1, a deal that was not measured at all, touches neither counter; only 3, a measure
    // that ran out of budget, counts as unmeasured.
    if (deal.band >= 0 && deal.band < 3) ++bands[deal.band];
    if (deal.band == 3) ++unmeasured;
    times->add(deal.nanoseconds);
    nodes->add(deal.nodes);
    totalNanoseconds += deal.nanoseconds;
    totalNodes += deal.nodes;
    worstNodes = std::max(worstNodes, deal.nodes);
    keepIfSlowest(*this, deal.nanoseconds, deal.seed);
    peakSearchBytes = std::max(peakSearchBytes, deal.peakBytes);
    // The deal text stays empty here and is made in summarize() for the few deals that are kept at
    // the end.
    keepIfHard(hardest, HardDeal{deal.seed, deal.nodes, secondsOf(deal.nanoseconds), deal.nanoseconds, deal.verdict, {}});
}

// The order of merging does not change the figures: sums and maxima commute, and ties go to the
// lower seed. The hardest deals of the whole are found among those of the parts, because a deal
// among the ten hardest overall is also among the ten hardest of its own part.
void StatsTally::merge(const StatsTally& other)
{
    won += other.won;
    lost += other.lost;
    undecided += other.undecided;
    for (int b = 0; b < 3; ++b) bands[b] += other.bands[b];
    unmeasured += other.unmeasured;
    totalNanoseconds += other.totalNanoseconds;
    totalNodes += other.totalNodes;
    worstNodes = std::max(worstNodes, other.worstNodes);
    // A thread that got no chunk has an empty tally, whose seed 0 is no deal and must not be taken
    // for the slowest.
    if (other.any) keepIfSlowest(*this, other.worstNanoseconds, other.worstSeed);
    peakSearchBytes = std::max(peakSearchBytes, other.peakSearchBytes);
    for (const HardDeal& deal : other.hardest) keepIfHard(hardest, deal);
    // The threads of runStats() have already added into the histograms of `all`; merging a
    // histogram into itself would double its counts. Tallies read from files own theirs and do get
    // added.
    if (other.times != times) times->merge(*other.times);
    if (other.nodes != nodes) nodes->merge(*other.nodes);
}

StatsTally StatsTally::sharingHistograms() const
{
    StatsTally tally;
    tally.times = times;
    tally.nodes = nodes;
    return tally;
}

StatsSummary summarize(StatsTally tally, int jobs, double wallSeconds)
{
    StatsSummary s;
    s.jobs = jobs;
    s.wallSeconds = wallSeconds;
    s.won = tally.won;
    s.lost = tally.lost;
    s.undecided = tally.undecided;
    for (int b = 0; b < 3; ++b) s.bands[b] = tally.bands[b];
    s.unmeasured = tally.unmeasured;
    s.peakSearchBytes = tally.peakSearchBytes;
    s.hardest = tally.hardest;
    // Sorting by harder() puts the hardest first. It is done on the copy, since tally.hardest has
    // to remain a heap.
    std::sort(s.hardest.begin(), s.hardest.end(), harder);
    for (HardDeal& deal : s.hardest) deal.dealText = formatDealText(seededDeck(deal.seed));

    // Undecided deals are left out of the share: 80 won, 15 lost and 5 undecided give 80 / 95, not
    // 80 / 100.
    const int decided = s.won + s.lost;
    s.winnable = decided == 0 ? 0 : static_cast<double>(s.won) / decided;
    s.winnable95 = wilsonInterval(s.won, decided);
    const auto count = static_cast<std::uint64_t>(tally.deals());
    // An empty tally has no ranks and no mean, so these figures keep their zeros.
    if (count > 0) {
        s.totalSeconds = secondsOf(tally.totalNanoseconds);
        s.totalNodes = tally.totalNodes;
        s.worstSeconds = secondsOf(tally.worstNanoseconds);
        s.worstSeed = tally.worstSeed;
        s.meanSeconds = s.totalSeconds / static_cast<double>(count);
        // With an even count this is the upper of the two middle values: 200 deals ask for rank
        // 100, and for rank 198 as the 99th percentile. Multiplying before dividing keeps the
        // integer division from giving 0.
        s.medianSeconds = secondsOf(tally.times->atRank(count / 2));
        s.p99Seconds = secondsOf(tally.times->atRank(std::min(count - 1, count * 99 / 100)));
        s.medianNodes = tally.nodes->atRank(count / 2);
        s.worstNodes = tally.worstNodes;
    }
    // Moved last, because the figures above read from it.
    s.tally = std::move(tally);
    return s;
}

StatsSummary runStats(const StatsRun& run)
{
    const std::size_t count = run.deals > 0 ? static_cast<std::size_t>(run.deals) : 0;
    // No more threads than deals, and at least one even for an empty range, since the calling
    // thread works on tallies[0].
    const int jobs = std::clamp(run.jobs > 0 ? run.jobs : coreCount(), 1, std::max(1, run.deals));
    // Nothing is kept per deal, so that a hundred million deals take the
    // memory of ten thousand: running totals, the slowest and hardest
    // deals, and histograms fine enough for the median and the 99th
    // percentile (times are counted in nanoseconds), shared by the threads.
    StatsTally all;
    std::vector<StatsTally> tallies;
    // The vector is filled before a thread starts: the threads hold references into it, which a
    // later push_back could leave dangling.
    for (int t = 0; t < jobs; ++t) tallies.push_back(all.sharingHistograms());

    // Small chunks keep the threads busy to the end: a few deals take a
    // thousand times the median.
    constexpr std::size_t kChunk = 64;
    std::atomic<std::size_t> next{0};
    // fetch_add hands each chunk to exactly one thread. With 100 deals the claims are 0..63 and
    // 64..99; a claim starting at 128 or beyond ends its thread.
    auto work = [&](StatsTally& tally) {
        for (;;) {
            const std::size_t from = next.fetch_add(kChunk);
            if (from >= count) return;
            for (std::size_t k = from; k < std::min(count, from + kChunk); ++k) {
                DealOutcome deal;
                deal.seed = run.firstSeed + k;
                const solver::Position start = solver::positionOfDeck(seededDeck(deal.seed));
                const solver::SolveResult r = solver::solve(start, run.limits);
                // Measuring needs the winning line, so only won deals get a band. Its time is not
                // in r.seconds: it lengthens the wall time but not the times per deal.
                if (run.difficulty && r.verdict == solver::Verdict::Won) {
                    const std::optional<double> share = solver::aliveShare(start, r.moves, solver::kDifficultyBudget);
                    deal.band = share ? static_cast<int>(solver::bandOf(*share)) : 3;
                }
                deal.verdict = r.verdict;
                // Rounded to whole nanoseconds once, here, so that sums come out the same in
                // whatever order they are added.
                deal.nanoseconds = static_cast<std::uint64_t>(std::llround(r.seconds * 1e9));
                deal.nodes = r.nodes;
                deal.peakBytes = r.peakBytes;
                tally.add(deal);
            }
        }
    };
    const auto began = std::chrono::steady_clock::now();
    {
        // The jthreads join at the end of this block, so the tallies are complete before they are
        // merged and the wall time covers the slowest thread.
        std::vector<std::jthread> threads;
        for (std::size_t t = 1; t < tallies.size(); ++t) threads.emplace_back(work, std::ref(tallies[t]));
        work(tallies[0]);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    for (const StatsTally& tally : tallies) all.merge(tally);
    return summarize(std::move(all), jobs, wall);
}

namespace {
// share(3, 8) gives "     3 (37.50 %)". A zero `of`, such as no won deals to divide into bands,
// shows 0.00 instead of dividing by zero.
std::string share(int count, int of)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%6d (%.2f %%)", count, of == 0 ? 0.0 : 100.0 * count / of);
    return buffer;
}

// Takes a fraction and gives the number without a percent sign: 0.81954 becomes "81.954", in
// Russian "81,954".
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
    // The views in `args` may point at temporary strings made by the caller, which live until the
    // call returns, so the text is filled and written at once.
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
    // Bands are shares of the won deals, not of the whole run, since no other deals are measured.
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
    out << (s.hardest.empty() ? "]" : "\n  ]");
    // What a merge needs to give exactly the figures of one run over the
    // whole range: the part this run is, its limits and its tally in whole
    // numbers, histograms bucket by bucket.
    char limitSeconds[32];
    // Seventeen significant digits bring a double back exactly, and mergeStats() compares this
    // limit for equality. The stream's default of six digits could make different limits look the
    // same.
    std::snprintf(limitSeconds, sizeof limitSeconds, "%.17g", run.limits.maxSeconds);
    const StatsTally& t = s.tally;
    const bool whole = run.rangeDeals == 0;  // not cut into shards
    out << ",\n  \"range\": {\"first_seed\": " << (whole ? run.firstSeed : run.rangeFirstSeed)
        << ", \"deals\": " << (whole ? run.deals : run.rangeDeals)
        << ", \"shard\": " << run.shard << ", \"of\": " << run.shards << "}"
        << ",\n  \"limits\": {\"nodes\": " << run.limits.maxNodes << ", \"seconds\": " << limitSeconds
        << ", \"difficulty\": " << (run.difficulty ? "true" : "false") << "}"
        << ",\n  \"tally\": {\"wall_ns\": " << static_cast<std::uint64_t>(std::llround(s.wallSeconds * 1e9))
        << ", \"total_ns\": " << t.totalNanoseconds << ", \"total_nodes\": " << t.totalNodes
        << ", \"worst_ns\": " << t.worstNanoseconds << ", \"worst_seed\": " << t.worstSeed
        << ", \"worst_nodes\": " << t.worstNodes << ", \"peak_search_bytes\": " << t.peakSearchBytes
        << ", \"bands\": [" << t.bands[0] << ", " << t.bands[1] << ", " << t.bands[2] << ", " << t.unmeasured << "]"
        << ",\n    \"hardest\": [";
    // Taken from the sorted s.hardest, with nanoseconds in place of seconds and the verdict as its
    // enum number. Renumbering Verdict would therefore change the meaning of files already
    // written.
    for (std::size_t k = 0; k < s.hardest.size(); ++k) {
        const HardDeal& d = s.hardest[k];
        out << (k == 0 ? "" : ", ") << "[" << d.seed << ", " << d.nodes << ", " << d.nanoseconds << ", "
            << static_cast<int>(d.verdict) << "]";
    }
    out << "]";
    auto histogram = [&](const char* name, const LogHistogram& h) {
        out << ",\n    \"" << name << "\": {\"count\": " << h.count() << ", \"least\": " << h.least()
            << ", \"greatest\": " << h.greatest() << ", \"buckets\": [";
        bool first = true;
        for (std::size_t b = 0; b < LogHistogram::kBuckets; ++b) {
            // Only buckets in use are written, in rising order; readHistogram() refuses empty,
            // repeated or unordered ones.
            if (const std::uint64_t n = h.inBucket(b)) {
                out << (first ? "" : ", ") << "[" << b << ", " << n << "]";
                first = false;
            }
        }
        out << "]}";
    };
    histogram("times_ns", *t.times);
    histogram("nodes", *t.nodes);
    out << "}\n}\n";
}

}  // namespace ravo::tools
