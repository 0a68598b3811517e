#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "solver/search.h"
#include "texts/move_text.h"

namespace ravo::tools {

struct StatsRun {
    int deals = 0;
    std::uint64_t firstSeed = 1;  // deal k is drawn from seed firstSeed + k
    solver::Limits limits;
    int jobs = 0;  // threads; 0 takes every core
    // Each won deal's difficulty measured too: about a tenth of a second a
    // deal, some hundred times the search itself.
    bool difficulty = false;
};

// A deal that took many positions to decide, with its text so that anyone
// can decide it again.
struct HardDeal {
    std::uint64_t seed = 0;
    std::uint64_t nodes = 0;
    double seconds = 0;
    solver::Verdict verdict = solver::Verdict::Undecided;
    std::string dealText;
};

struct Interval {
    double low = 0;
    double high = 0;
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
};

constexpr std::size_t kHardestKept = 10;

// Wilson's score interval for a share of `trials`, at the normal quantile z.
Interval wilsonInterval(long long successes, long long trials, double z = 1.959963984540054);

int coreCount();

StatsSummary runStats(const StatsRun& run);

void printStatsText(std::ostream& out, const StatsRun& run, const StatsSummary& s, Language language);
void printStatsJson(std::ostream& out, const StatsRun& run, const StatsSummary& s);

}  // namespace ravo::tools
