#include "tools/solve_stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "solver/seeded_deal.h"
#include "tools/solve_report.h"

namespace ravo::tools {


StatsSummary runStats(const StatsRun& run)
{
    StatsSummary s;
    std::vector<double> times;
    std::vector<std::uint64_t> nodes;
    for (int k = 0; k < run.deals; ++k) {
        const std::uint64_t seed = run.firstSeed + static_cast<std::uint64_t>(k);
        const solver::SolveResult r = solver::solve(solver::positionOfDeck(solver::seededDeck(seed)), run.limits);
        switch (r.verdict) {
        case solver::Verdict::Won: ++s.won; break;
        case solver::Verdict::Lost: ++s.lost; break;
        case solver::Verdict::Undecided: ++s.undecided; break;
        }
        if (times.empty() || r.seconds > s.worstSeconds) {
            s.worstSeconds = r.seconds;
            s.worstSeed = seed;
        }
        times.push_back(r.seconds);
        nodes.push_back(r.nodes);
        s.totalSeconds += r.seconds;
        s.totalNodes += r.nodes;
    }
    if (times.empty()) return s;
    std::sort(times.begin(), times.end());
    std::sort(nodes.begin(), nodes.end());
    s.medianSeconds = times[times.size() / 2];
    s.p99Seconds = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    s.meanSeconds = s.totalSeconds / static_cast<double>(times.size());
    s.medianNodes = nodes[nodes.size() / 2];
    s.worstNodes = nodes.back();
    return s;
}

namespace {
std::string share(int count, int of)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%6d (%.2f %%)", count, of == 0 ? 0.0 : 100.0 * count / of);
    return buffer;
}
}  // namespace

void printStatsText(std::ostream& out, const StatsRun& run, const StatsSummary& s, Language language)
{
    const bool ru = language == Language::Russian;
    auto time = [&](double seconds) { return durationWords(seconds, language); };
    if (ru) {
        out << "Расклады: " << run.deals << ", зёрна " << run.firstSeed << ".."
            << run.firstSeed + static_cast<std::uint64_t>(run.deals) - 1 << "\n"
            << "  выигрываются:     " << share(s.won, run.deals) << "\n"
            << "  выиграть нельзя:  " << share(s.lost, run.deals) << "\n"
            << "  не решены:        " << share(s.undecided, run.deals) << "\n"
            << "Время решения: медиана " << time(s.medianSeconds) << ", среднее " << time(s.meanSeconds)
            << ", 99-й процентиль " << time(s.p99Seconds) << ", наибольшее " << time(s.worstSeconds) << " (зерно "
            << s.worstSeed << "), всего " << time(s.totalSeconds) << "\n"
            << "Просмотрено позиций: медиана " << s.medianNodes << ", наибольшее " << s.worstNodes << ", всего "
            << s.totalNodes << "\n";
        return;
    }
    out << "Deals: " << run.deals << ", seeds " << run.firstSeed << ".."
        << run.firstSeed + static_cast<std::uint64_t>(run.deals) - 1 << "\n"
        << "  can be won:     " << share(s.won, run.deals) << "\n"
        << "  cannot be won:  " << share(s.lost, run.deals) << "\n"
        << "  undecided:      " << share(s.undecided, run.deals) << "\n"
        << "Solve time: median " << time(s.medianSeconds) << ", mean " << time(s.meanSeconds) << ", 99th percentile "
        << time(s.p99Seconds) << ", worst " << time(s.worstSeconds) << " (seed " << s.worstSeed << "), total "
        << time(s.totalSeconds) << "\n"
        << "Positions searched: median " << s.medianNodes << ", worst " << s.worstNodes << ", total " << s.totalNodes
        << "\n";
}

void printStatsJson(std::ostream& out, const StatsRun& run, const StatsSummary& s)
{
    out << "{\n  \"deals\": " << run.deals << ",\n  \"first_seed\": " << run.firstSeed << ",\n  \"won\": " << s.won
        << ",\n  \"lost\": " << s.lost << ",\n  \"undecided\": " << s.undecided
        << ",\n  \"seconds\": {\"median\": " << s.medianSeconds << ", \"mean\": " << s.meanSeconds
        << ", \"p99\": " << s.p99Seconds << ", \"worst\": " << s.worstSeconds << ", \"total\": " << s.totalSeconds
        << "},\n  \"worst_seed\": " << s.worstSeed << ",\n  \"nodes\": {\"median\": " << s.medianNodes
        << ", \"worst\": " << s.worstNodes << ", \"total\": " << s.totalNodes << "}\n}\n";
}

}  // namespace ravo::tools
