#pragma once

#include <cstdint>
#include <ostream>

#include "solver/move_text.h"
#include "solver/search.h"

namespace ravo::tools {

struct StatsRun {
    int deals = 0;
    std::uint64_t firstSeed = 1;  // deal k is drawn from seed firstSeed + k
    solver::Limits limits;
};

struct StatsSummary {
    int won = 0;
    int lost = 0;
    int undecided = 0;
    double medianSeconds = 0;
    double meanSeconds = 0;
    double p99Seconds = 0;
    double worstSeconds = 0;
    double totalSeconds = 0;
    std::uint64_t medianNodes = 0;
    std::uint64_t worstNodes = 0;
    std::uint64_t totalNodes = 0;
    std::uint64_t worstSeed = 0;  // the deal that took longest
};

StatsSummary runStats(const StatsRun& run);

void printStatsText(std::ostream& out, const StatsRun& run, const StatsSummary& s, Language language);
void printStatsJson(std::ostream& out, const StatsRun& run, const StatsSummary& s);

}  // namespace ravo::tools
