#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "solver/search.h"
#include "texts/move_text.h"
#include "tools/log_histogram.h"

namespace ravo::tools {

struct StatsRun {
    int deals = 0;
    std::uint64_t firstSeed = 1;  // deal k is drawn from seed firstSeed + k
    solver::Limits limits;
    int jobs = 0;  // threads; 0 takes every core
    // Each won deal's difficulty measured too: about a tenth of a second a
    // deal, some hundred times the search itself.
    bool difficulty = false;
    // The whole range this run is a part of, when the range was cut into
    // shards: part `shard` of `shards`, 1-based, as shardOf() cuts it.
    std::uint64_t rangeFirstSeed = 1;
    int rangeDeals = 0;
    int shard = 1;
    int shards = 1;
};

// Shard k of n holds a contiguous stretch of the range: deals
// floor((k-1)·deals/n) up to floor(k·deals/n), so the parts tile the range in
// order and differ in size by one deal at most. Contiguous rather than
// interleaved so that any file names its seeds as one stretch, and a merge
// can see at once what is missing or taken twice.
StatsRun shardOf(StatsRun whole, int shard, int shards);

// A deal that took many positions to decide, with its text so that anyone
// can decide it again.
struct HardDeal {
    std::uint64_t seed = 0;
    std::uint64_t nodes = 0;
    double seconds = 0;
    std::uint64_t nanoseconds = 0;  // the same, exactly as counted
    solver::Verdict verdict = solver::Verdict::Undecided;
    std::string dealText;
};

struct Interval {
    double low = 0;
    double high = 0;
};

// What a run keeps of one deal.
struct DealOutcome {
    std::uint64_t seed = 0;
    solver::Verdict verdict = solver::Verdict::Undecided;
    std::uint64_t nanoseconds = 0;
    std::uint64_t nodes = 0;
    std::size_t peakBytes = 0;
    int band = -1;  // with difficulty: 0..2 for a won deal, 3 when its measure went past its budget
};

// Everything a run keeps of its deals, in whole numbers that add up exactly:
// parts of a range decided apart (on threads, or as shards on other
// machines) merge into what one run over the whole range keeps.
struct StatsTally {
    int won = 0;
    int lost = 0;
    int undecided = 0;
    std::uint64_t totalNanoseconds = 0;
    std::uint64_t totalNodes = 0;
    std::uint64_t worstNanoseconds = 0;
    std::uint64_t worstSeed = 0;  // the deal that took longest
    bool any = false;
    std::uint64_t worstNodes = 0;
    std::size_t peakSearchBytes = 0;
    std::vector<HardDeal> hardest;  // a heap under harder(): the easiest kept on top
    int bands[3] = {0, 0, 0};
    int unmeasured = 0;
    // Shared by the threads of one run, which add at once; a merge of two
    // tallies that share them adds them once.
    std::shared_ptr<LogHistogram> times = std::make_shared<LogHistogram>();  // nanoseconds
    std::shared_ptr<LogHistogram> nodes = std::make_shared<LogHistogram>();

    int deals() const { return won + lost + undecided; }
    void add(const DealOutcome& deal);
    void merge(const StatsTally& other);
    // A tally of its own that adds into these histograms.
    StatsTally sharingHistograms() const;
};

struct StatsSummary {
    int jobs = 1;
    int won = 0;
    int lost = 0;
    int undecided = 0;
    double winnable = 0;   // won among the decided deals
    Interval winnable95;   // its 95 % confidence interval
    double medianSeconds = 0;
    double meanSeconds = 0;
    double p99Seconds = 0;
    double worstSeconds = 0;
    double totalSeconds = 0;  // summed over the deals
    double wallSeconds = 0;   // of the whole run
    std::uint64_t medianNodes = 0;
    std::uint64_t worstNodes = 0;
    std::uint64_t totalNodes = 0;
    std::uint64_t worstSeed = 0;  // the deal that took longest
    std::size_t peakSearchBytes = 0;
    std::vector<HardDeal> hardest;  // most positions first
    // With StatsRun::difficulty: the won deals of each band (easy, medium,
    // hard) and those whose measure went past its budget.
    int bands[3] = {0, 0, 0};
    int unmeasured = 0;
    StatsTally tally;  // what the figures above were worked out from
};

constexpr std::size_t kHardestKept = 10;

// The figures of a tally; the same tally gives the same figures, however
// its deals were shared out.
StatsSummary summarize(StatsTally tally, int jobs, double wallSeconds);

// Wilson's score interval for a share of `trials`, at the normal quantile z.
Interval wilsonInterval(long long successes, long long trials, double z = 1.959963984540054);

int coreCount();

StatsSummary runStats(const StatsRun& run);

void printStatsText(std::ostream& out, const StatsRun& run, const StatsSummary& s, Language language);
void printStatsJson(std::ostream& out, const StatsRun& run, const StatsSummary& s);

}  // namespace ravo::tools
