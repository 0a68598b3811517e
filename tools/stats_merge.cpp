/*
 * Reads the JSON results of separate runs back into tallies and joins them into the result of one
 * run over the whole range. readStatsJson() parses a text of one or more documents and has each
 * checked field by field, and against itself, before a StatsFile comes of it. mergeStats() then
 * requires that the files share one range and the same limits and that their seeds tile that range
 * without gap or overlap. Only after that are the tallies added and summarized, so a refusal
 * yields no partial figures.
 */
#include "tools/stats_merge.h"

#include <algorithm>
#include <limits>

#include "tools/json_value.h"

namespace ravo::tools {

namespace {

// A null object counts as a missing key, so a document without "range" or "limits" fails the same
// check as one that lacks a field.
std::optional<std::uint64_t> wholeAt(const JsonValue* object, std::string_view key)
{
    const JsonValue* v = object ? object->find(key) : nullptr;
    return v ? v->whole() : std::nullopt;
}

// `most` must fit an int, since the cast relies on that check alone.
std::optional<int> countAt(const JsonValue* object, std::string_view key, std::uint64_t most)
{
    const std::optional<std::uint64_t> n = wholeAt(object, key);
    if (!n || *n > most) return std::nullopt;
    return static_cast<int>(*n);
}

// A histogram read back whole, or nothing if its parts disagree.
bool readHistogram(const JsonValue* v, LogHistogram& into)
{
    const std::optional<std::uint64_t> count = wholeAt(v, "count");
    const std::optional<std::uint64_t> least = wholeAt(v, "least");
    const std::optional<std::uint64_t> greatest = wholeAt(v, "greatest");
    const JsonValue* buckets = v ? v->find("buckets") : nullptr;
    if (!count || !least || !greatest || !buckets || buckets->kind != JsonValue::Kind::Array) return false;
    std::uint64_t sum = 0;
    std::size_t after = 0;  // buckets come in rising order, each once
    std::size_t lowest = LogHistogram::kBuckets, highest = 0;
    for (const JsonValue& pair : buckets->items) {
        if (pair.kind != JsonValue::Kind::Array || pair.items.size() != 2) return false;
        const std::optional<std::uint64_t> b = pair.items[0].whole();
        const std::optional<std::uint64_t> n = pair.items[1].whole();
        // After bucket 5 `after` is 6, so a second 5 or a later 3 is refused.
        if (!b || !n || *n == 0 || *b >= LogHistogram::kBuckets || *b < after) return false;
        // Tested before adding, because a wrapped sum could match the stated count by chance.
        if (*n > std::numeric_limits<std::uint64_t>::max() - sum) return false;
        sum += *n;
        lowest = std::min<std::size_t>(lowest, *b);
        highest = std::max<std::size_t>(highest, *b);
        after = static_cast<std::size_t>(*b) + 1;
        into.addToBucket(static_cast<std::size_t>(*b), *n);
    }
    if (sum != *count) return false;
    if (sum == 0) return true;
    // Buckets tell values only roughly, so the exact extremes come from the file, and each must
    // fall in the outermost bucket in use on its side. An empty histogram has no such bucket and
    // returns before this.
    if (LogHistogram::bucketOf(*least) != lowest || LogHistogram::bucketOf(*greatest) != highest) return false;
    into.widenTo(*least, *greatest);
    return true;
}

std::optional<StatsFile> readResult(const JsonValue* doc, std::string name)
{
    if (doc->kind != JsonValue::Kind::Object) return std::nullopt;
    const JsonValue* range = doc->find("range");
    const JsonValue* limits = doc->find("limits");
    const JsonValue* tally = doc->find("tally");
    // Small enough that won, lost and undecided, each up to this bound, add up within an int.
    constexpr std::uint64_t kMostDeals = 100'000'000;
    StatsFile f;
    f.name = std::move(name);
    const auto deals = countAt(doc, "deals", kMostDeals);
    const auto first = wholeAt(doc, "first_seed");
    const auto jobs = countAt(doc, "jobs", std::numeric_limits<int>::max());
    const auto rangeFirst = wholeAt(range, "first_seed");
    const auto rangeDeals = countAt(range, "deals", kMostDeals);
    const auto shard = countAt(range, "shard", kMostDeals);
    const auto shards = countAt(range, "of", kMostDeals);
    const auto maxNodes = wholeAt(limits, "nodes");
    const JsonValue* maxSeconds = limits ? limits->find("seconds") : nullptr;
    const JsonValue* difficulty = limits ? limits->find("difficulty") : nullptr;
    if (!deals || !first || !jobs || !rangeFirst || !rangeDeals || !shard || !shards || !maxNodes || !maxSeconds ||
        !maxSeconds->number() || !difficulty || difficulty->kind != JsonValue::Kind::Bool || !tally)
        return std::nullopt;
    // The part lies within its range, and neither runs past the last seed.
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // The order matters: zero is ruled out before 1 is subtracted, and running past the top before
    // the last seeds are added up. Comparing with top - (deals - 1) still admits a part that ends
    // exactly on the last seed, such as one deal at `top` itself.
    if (*deals == 0 || *rangeDeals == 0 || *first > top - (*deals - 1) || *rangeFirst > top - (*rangeDeals - 1) ||
        *first < *rangeFirst || *first + (*deals - 1) > *rangeFirst + (*rangeDeals - 1))
        return std::nullopt;
    f.run.deals = *deals;
    f.run.firstSeed = *first;
    f.run.rangeFirstSeed = *rangeFirst;
    f.run.rangeDeals = *rangeDeals;
    f.run.shard = *shard;
    f.run.shards = *shards;
    f.run.limits.maxNodes = *maxNodes;
    f.run.limits.maxSeconds = *maxSeconds->number();
    f.run.difficulty = difficulty->boolean;
    f.jobs = *jobs;

    const auto won = countAt(doc, "won", kMostDeals);
    const auto lost = countAt(doc, "lost", kMostDeals);
    const auto undecided = countAt(doc, "undecided", kMostDeals);
    const auto wall = wholeAt(tally, "wall_ns");
    const auto totalNs = wholeAt(tally, "total_ns");
    const auto totalNodes = wholeAt(tally, "total_nodes");
    const auto worstNs = wholeAt(tally, "worst_ns");
    const auto worstSeed = wholeAt(tally, "worst_seed");
    const auto worstNodes = wholeAt(tally, "worst_nodes");
    const auto peak = wholeAt(tally, "peak_search_bytes");
    const JsonValue* bands = tally->find("bands");
    const JsonValue* hardest = tally->find("hardest");
    if (!won || !lost || !undecided || !wall || !totalNs || !totalNodes || !worstNs || !worstSeed || !worstNodes ||
        !peak || !bands || bands->kind != JsonValue::Kind::Array || bands->items.size() != 4 || !hardest ||
        hardest->kind != JsonValue::Kind::Array || hardest->items.size() > kHardestKept)
        return std::nullopt;
    StatsTally& t = f.tally;
    t.won = *won;
    t.lost = *lost;
    t.undecided = *undecided;
    // The verdict counts must account for every deal the part claims to hold.
    if (t.deals() != f.run.deals) return std::nullopt;
    f.wallSeconds = static_cast<double>(*wall) / 1e9;
    t.totalNanoseconds = *totalNs;
    t.totalNodes = *totalNodes;
    t.worstNanoseconds = *worstNs;
    t.worstSeed = *worstSeed;
    // A part has at least one deal by now, so its slowest deal is a real one; without this flag
    // merge() would pass it over.
    t.any = true;
    t.worstNodes = *worstNodes;
    t.peakSearchBytes = static_cast<std::size_t>(*peak);
    int measured = 0;
    for (int b = 0; b < 4; ++b) {
        const std::optional<std::uint64_t> n = bands->items[static_cast<std::size_t>(b)].whole();
        // Bounded by the won deals before the cast, which also keeps the sum of the four within an
        // int.
        if (!n || *n > static_cast<std::uint64_t>(t.won)) return std::nullopt;
        (b < 3 ? t.bands[b] : t.unmeasured) = static_cast<int>(*n);
        measured += static_cast<int>(*n);
    }
    // Fewer than the won deals is accepted, as a run without difficulty leaves all four at zero.
    if (measured > t.won) return std::nullopt;
    for (const JsonValue& d : hardest->items) {
        if (d.kind != JsonValue::Kind::Array || d.items.size() != 4) return std::nullopt;
        const auto seed = d.items[0].whole(), nodes = d.items[1].whole(), ns = d.items[2].whole(),
                   verdict = d.items[3].whole();
        // The seed must belong to this part: with first seed 101 and 50 deals, 150 passes (49 <
        // 50) and 151 does not. Subtracting after the lower bound is checked avoids a sum that
        // could wrap.
        if (!seed || !nodes || !ns || !verdict || *verdict > static_cast<int>(solver::Verdict::Undecided) ||
            *seed < f.run.firstSeed || *seed - f.run.firstSeed >= static_cast<std::uint64_t>(f.run.deals))
            return std::nullopt;
        HardDeal deal{*seed, *nodes, static_cast<double>(*ns) / 1e9, *ns, static_cast<solver::Verdict>(*verdict), {}};
        // Kept in file order, not as a heap. That is enough for a tally that is merged from, but
        // add() on it would need a heap first.
        t.hardest.push_back(deal);
    }
    // A part keeps ten deals, or all of them when it has fewer: 4 deals must list exactly 4.
    if (t.hardest.size() != std::min<std::size_t>(kHardestKept, static_cast<std::size_t>(f.run.deals)))
        return std::nullopt;
    // Both histograms must count each deal once, and their greatest values must equal the worst
    // figures stated apart from them.
    if (!readHistogram(tally->find("times_ns"), *t.times) || !readHistogram(tally->find("nodes"), *t.nodes) ||
        t.times->count() != static_cast<std::uint64_t>(f.run.deals) ||
        t.nodes->count() != static_cast<std::uint64_t>(f.run.deals) || t.times->greatest() != t.worstNanoseconds ||
        t.nodes->greatest() != t.worstNodes)
        return std::nullopt;
    return f;
}

}  // namespace

// One bad document refuses the whole text, so a damaged part is not silently left out.
std::optional<std::vector<StatsFile>> readStatsJson(std::string_view text, const std::string& name)
{
    const std::optional<std::vector<JsonValue>> docs = parseJsonSequence(text);
    if (!docs) return std::nullopt;
    std::vector<StatsFile> files;
    for (const JsonValue& doc : *docs) {
        std::optional<StatsFile> f = readResult(&doc, name);
        if (!f) return std::nullopt;
        // Several documents in one text share its name, so the shard is added, as in " (2/8)", to
        // let a merge problem say which one it means.
        if (docs->size() > 1)
            f->name += " (" + std::to_string(f->run.shard) + "/" + std::to_string(f->run.shards) + ")";
        files.push_back(std::move(*f));
    }
    return files;
}

std::variant<MergedStats, MergeProblem> mergeStats(std::vector<StatsFile> files)
{
    if (files.empty()) return MergeProblem{TextId::SolveMergeNoFiles, {}};
    // A reference to the first element, so after the sort below it may stand for another file.
    // That does no harm: what is read from it later has been found equal in every file or is
    // overwritten.
    const StatsFile& model = files.front();
    for (const StatsFile& f : files) {
        if (f.run.rangeFirstSeed != model.run.rangeFirstSeed || f.run.rangeDeals != model.run.rangeDeals ||
            f.run.limits.maxNodes != model.run.limits.maxNodes ||
            f.run.limits.maxSeconds != model.run.limits.maxSeconds || f.run.difficulty != model.run.difficulty)
            return MergeProblem{TextId::SolveMergeOtherRun, {model.name, f.name}};
    }
    // Parts with the same first seed keep the order they were given in, so an overlap names the
    // earlier one first.
    std::stable_sort(files.begin(), files.end(),
                     [](const StatsFile& a, const StatsFile& b) { return a.run.firstSeed < b.run.firstSeed; });
    const std::uint64_t rangeFirst = model.run.rangeFirstSeed;
    const std::uint64_t rangeLast = rangeFirst + static_cast<std::uint64_t>(model.run.rangeDeals - 1);
    auto seeds = [](std::uint64_t from, std::uint64_t to) {
        return std::vector<std::string>{std::to_string(from), std::to_string(to)};
    };
    auto gap = [&](std::uint64_t from, std::uint64_t to) {
        std::vector<std::string> args = seeds(from, to);
        args.push_back(std::to_string(rangeFirst));
        args.push_back(std::to_string(rangeLast));
        return MergeProblem{TextId::SolveMergeGap, args};
    };
    // Every seed before `next` is in some file already, the last of them in `coveredBy`.
    std::uint64_t next = rangeFirst;
    // Set when a part ends on the greatest seed there is; `next` then wraps to 0 and can no longer
    // be compared.
    bool pastLastSeed = false;
    const StatsFile* coveredBy = nullptr;
    for (const StatsFile& f : files) {
        const std::uint64_t last = f.run.firstSeed + static_cast<std::uint64_t>(f.run.deals - 1);
        // With seeds 1 to 100 read and the next part starting at 151, `next` is 101 and the gap is
        // 101 to 150.
        if (!pastLastSeed && f.run.firstSeed > next) return gap(next, f.run.firstSeed - 1);
        // A part of 81 to 150 after one of 1 to 100 is reported as overlapping in 81 to 100, the
        // end being the smaller of 150 and next - 1.
        if (coveredBy != nullptr && (pastLastSeed || f.run.firstSeed < next)) {
            std::vector<std::string> args =
                seeds(f.run.firstSeed, pastLastSeed ? last : std::min(last, next - 1));
            args.push_back(coveredBy->name);
            args.push_back(f.name);
            return MergeProblem{TextId::SolveMergeOverlap, args};
        }
        coveredBy = &f;
        pastLastSeed = last == std::numeric_limits<std::uint64_t>::max();
        next = last + 1;
    }
    // The loop sees gaps only in front of a part; this one finds seeds missing at the end of the
    // range.
    if (!pastLastSeed && next - 1 != rangeLast) return gap(next, rangeLast);

    StatsTally all;
    int jobs = 0;
    double wall = 0;
    for (const StatsFile& f : files) {
        all.merge(f.tally);
        // Threads add up while the wall time is the longest, as for parts that ran side by side: 8
        // threads for 100 s and 4 for 130 s give 12 threads and 130 s.
        jobs += f.jobs;
        wall = std::max(wall, f.wallSeconds);
    }
    MergedStats merged;
    merged.run = model.run;
    // The copied run describes a single part, so its seeds and shard are widened to the full range
    // as part 1 of 1.
    merged.run.firstSeed = rangeFirst;
    merged.run.deals = model.run.rangeDeals;
    merged.run.shard = 1;
    merged.run.shards = 1;
    merged.run.jobs = jobs;
    // The files' tallies carry no deal texts; summarize() makes them again from the seeds.
    merged.summary = summarize(std::move(all), jobs, wall);
    return merged;
}

}  // namespace ravo::tools
