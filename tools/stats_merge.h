#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texts/text_catalogue.h"
#include "tools/solve_stats.h"

namespace ravo::tools {

// One result that `ravo-solve --stats --json` wrote, read back.
struct StatsFile {
    std::string name;  // where it came from, for the messages
    StatsRun run;      // its own part, within the range it names
    StatsTally tally;
    int jobs = 1;
    double wallSeconds = 0;
};

// The results in `text` (one, or several one after another, as GNU Parallel
// gathers them), or nothing when one is not a result that we wrote or its
// figures do not add up. Each is named after `name`, and after its shard
// when the text holds more than one.
std::optional<std::vector<StatsFile>> readStatsJson(std::string_view text, const std::string& name);

// Why files cannot be merged, as a message with its arguments.
struct MergeProblem {
    TextId id;
    std::vector<std::string> args;
};

struct MergedStats {
    StatsRun run;  // the whole range
    StatsSummary summary;
};

// The parts of one range, decided apart, as one run over the whole range
// would have found them: the counts, interval, quantiles and hardest deals
// exactly. The threads are those of all the parts, the wall clock that of
// the slowest. Parts of different ranges or limits, parts that leave seeds
// out and parts that both hold a seed are refused.
std::variant<MergedStats, MergeProblem> mergeStats(std::vector<StatsFile> files);

}  // namespace ravo::tools
