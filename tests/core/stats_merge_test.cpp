#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "tools/json_value.h"
#include "tools/stats_merge.h"

namespace {

using namespace ravo;
using namespace ravo::tools;
using ravo::testing::PrintTo;

// Made-up deals rather than searched ones: the same seed always gives the
// same outcome, and the times spread over many buckets, so that a merge
// that rounded or averaged anything would show in the printed figures.
DealOutcome madeUp(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::lognormal_distribution<double> spread(13.0, 2.0);
    DealOutcome d;
    d.seed = seed;
    const auto roll = random() % 10;
    d.verdict = roll < 7 ? solver::Verdict::Won : roll < 9 ? solver::Verdict::Lost : solver::Verdict::Undecided;
    d.nanoseconds = static_cast<std::uint64_t>(spread(random));
    d.nodes = d.nanoseconds / 900 + random() % 7;
    d.peakBytes = static_cast<std::size_t>(d.nodes * 48);
    if (d.verdict == solver::Verdict::Won) d.band = static_cast<int>(random() % 4);
    return d;
}

constexpr double kWall = 0.25;

StatsTally tallyOf(const StatsRun& run)
{
    StatsTally t;
    for (int k = 0; k < run.deals; ++k) t.add(madeUp(run.firstSeed + static_cast<std::uint64_t>(k)));
    return t;
}

StatsRun wholeRun(int deals = 400, std::uint64_t first = 1000)
{
    StatsRun run{deals, first, solver::Limits{5000, 2.5}, 0, true};
    return shardOf(run, 1, 1);
}

std::string jsonOf(const StatsRun& run, const StatsSummary& s)
{
    std::ostringstream out;
    printStatsJson(out, run, s);
    return out.str();
}

std::string textOf(const StatsRun& run, const StatsSummary& s)
{
    std::ostringstream out;
    printStatsText(out, run, s, Language::English);
    return out.str();
}

// Part k of n as its own run writes it, and as a merge reads it back.
StatsFile partFile(const StatsRun& whole, int k, int n, int jobs = 2)
{
    const StatsRun part = shardOf(whole, k, n);
    const std::string json = jsonOf(part, summarize(tallyOf(part), jobs, kWall));
    auto read = readStatsJson(json, std::to_string(k) + "/" + std::to_string(n));
    EXPECT_TRUE(read && read->size() == 1) << json;
    return read ? read->front() : StatsFile{};
}

// One run over the whole range, and the same range cut into 1, 3 or 7
// shards, each written as JSON, read back and merged in any order: the same
// text and the same JSON, byte for byte, times and quantiles included.
TEST(StatsMerge, MergedShardsPrintAsOneRun)
{
    const StatsRun whole = wholeRun();
    for (const int shards : {1, 3, 7}) {
        std::vector<StatsFile> files;
        for (int k = shards; k >= 1; --k) files.push_back(partFile(whole, k, shards));
        std::rotate(files.begin(), files.begin() + shards / 2, files.end());
        auto merged = mergeStats(files);
        ASSERT_TRUE(std::holds_alternative<MergedStats>(merged)) << shards << " shards";
        const MergedStats& m = std::get<MergedStats>(merged);

        const StatsSummary one = summarize(tallyOf(whole), 2 * shards, kWall);
        EXPECT_EQ(textOf(m.run, m.summary), textOf(whole, one)) << shards << " shards";
        EXPECT_EQ(jsonOf(m.run, m.summary), jsonOf(whole, one)) << shards << " shards";
    }
}

// A merged result merges again, alone or gathered with nothing else, into
// itself; several results in one file (as GNU Parallel gathers them) read
// as the files one by one.
TEST(StatsMerge, MergedResultsAndGatheredFilesMergeAgain)
{
    const StatsRun whole = wholeRun();
    std::string gathered;
    for (int k = 1; k <= 3; ++k) {
        const StatsRun part = shardOf(whole, k, 3);
        gathered += jsonOf(part, summarize(tallyOf(part), 2, kWall));
    }
    const auto files = readStatsJson(gathered, "parts.json");
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 3u);
    EXPECT_EQ((*files)[1].name, "parts.json (2/3)");
    auto merged = mergeStats(*files);
    ASSERT_TRUE(std::holds_alternative<MergedStats>(merged));
    const MergedStats& m = std::get<MergedStats>(merged);
    const std::string json = jsonOf(m.run, m.summary);
    const auto again = readStatsJson(json, "merged.json");
    ASSERT_TRUE(again);
    auto twice = mergeStats(*again);
    ASSERT_TRUE(std::holds_alternative<MergedStats>(twice));
    EXPECT_EQ(jsonOf(std::get<MergedStats>(twice).run, std::get<MergedStats>(twice).summary), json);
}

struct TileCase {
    const char* name;
    int deals;
    std::uint64_t first;
    int shards;
};

const TileCase kTiles[] = {
    {"even", 300, 1, 3},
    {"uneven", 400, 1000, 7},
    {"one_deal_each", 5, 1, 5},
    {"one_deal", 1, 9, 1},
    {"ending_on_the_last_seed", 10, UINT64_MAX - 9, 4},
    {"many", 100'000'000, 1, 97},
};

class ShardTiles : public ::testing::TestWithParam<TileCase> {};

// The parts follow each other without gap or overlap, differ by one deal at
// most and end where the range ends.
TEST_P(ShardTiles, PartsTileTheRange)
{
    const TileCase& c = GetParam();
    const StatsRun whole{c.deals, c.first, {}, 0, false};
    std::uint64_t next = c.first;
    int least = c.deals, most = 0;
    for (int k = 1; k <= c.shards; ++k) {
        const StatsRun part = shardOf(whole, k, c.shards);
        EXPECT_EQ(part.firstSeed, next) << "shard " << k;
        EXPECT_EQ(part.rangeFirstSeed, c.first);
        EXPECT_EQ(part.rangeDeals, c.deals);
        least = std::min(least, part.deals);
        most = std::max(most, part.deals);
        next = part.firstSeed + static_cast<std::uint64_t>(part.deals);  // wraps to 0 past the last seed
    }
    EXPECT_EQ(next, c.first + static_cast<std::uint64_t>(c.deals));
    EXPECT_GE(least, 1);
    EXPECT_LE(most - least, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShardTiles, ::testing::ValuesIn(kTiles), ravo::testing::CaseName());

struct RefusalCase {
    const char* name;
    std::vector<std::pair<int, int>> parts;  // shard k of n of the range 1000..1399
    TextId why;
    std::vector<std::string> args;
};

// Of 400 deals from seed 1000, thirds start at seeds 1000, 1133 and 1266;
// sevenths at 1000, 1057, 1114, ...
const RefusalCase kRefusals[] = {
    {"first_part_missing", {{2, 3}, {3, 3}}, TextId::SolveMergeGap, {"1000", "1132", "1000", "1399"}},
    {"middle_part_missing", {{1, 3}, {3, 3}}, TextId::SolveMergeGap, {"1133", "1265", "1000", "1399"}},
    {"last_part_missing", {{1, 3}, {2, 3}}, TextId::SolveMergeGap, {"1266", "1399", "1000", "1399"}},
    {"part_given_twice", {{1, 3}, {2, 3}, {3, 3}, {2, 3}}, TextId::SolveMergeOverlap, {"1133", "1265", "2/3", "2/3"}},
    {"parts_of_two_cuts_overlap",
     {{1, 3}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}},
     TextId::SolveMergeOverlap,
     {"1057", "1113", "1/3", "2/7"}},
    {"a_part_inside_another", {{1, 1}, {4, 7}}, TextId::SolveMergeOverlap, {"1171", "1227", "1/1", "4/7"}},
    {"no_files", {}, TextId::SolveMergeNoFiles, {}},
};

class MergeRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MergeRefusals, NameWhatIsWrong)
{
    const RefusalCase& c = GetParam();
    const StatsRun whole = wholeRun();
    std::vector<StatsFile> files;
    for (const auto& [k, n] : c.parts) files.push_back(partFile(whole, k, n));
    const auto merged = mergeStats(files);
    ASSERT_TRUE(std::holds_alternative<MergeProblem>(merged));
    const MergeProblem& p = std::get<MergeProblem>(merged);
    EXPECT_EQ(p.id, c.why);
    EXPECT_EQ(p.args, c.args);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeRefusals, ::testing::ValuesIn(kRefusals), ravo::testing::CaseName());

// Parts of runs that would not print the same figures as one run: other
// seeds, other limits, difficulty measured in one only.
TEST(StatsMerge, PartsOfDifferentRunsAreRefused)
{
    const StatsRun whole = wholeRun();
    StatsRun otherLimits = whole;
    otherLimits.limits.maxSeconds = 2.75;
    StatsRun noDifficulty = whole;
    noDifficulty.difficulty = false;
    StatsRun longer = wholeRun(401);
    for (const StatsRun& other : {otherLimits, noDifficulty, longer}) {
        const auto merged = mergeStats({partFile(whole, 1, 2), partFile(other, 2, 2)});
        ASSERT_TRUE(std::holds_alternative<MergeProblem>(merged));
        EXPECT_EQ(std::get<MergeProblem>(merged).id, TextId::SolveMergeOtherRun);
        EXPECT_EQ(std::get<MergeProblem>(merged).args, (std::vector<std::string>{"1/2", "2/2"}));
    }
}

struct TamperCase {
    const char* name;
    const char* from;  // the first occurrence is replaced
    const char* to;
};

// The shard 2 of 3 of the range above, as written: 133 deals from seed 1133.
const TamperCase kTampered[] = {
    {"counts_do_not_add_up", "\"lost\": ", "\"lost\": 1"},
    {"part_outside_its_range", "\"first_seed\": 1133", "\"first_seed\": 1333"},
    {"histogram_short_of_the_deals", "\"count\": 133", "\"count\": 132"},
    {"a_bucket_twice", "\"buckets\": [[", "\"buckets\": [[0, 1], [0, 1], ["},
    {"hardest_deal_of_another_part", "\"hardest\": [[", "\"hardest\": [[1, "},
    {"no_tally", "\"tally\"", "\"tallies\""},
    {"cut_short", "\"nodes\": {\"count\"", "\"nodes\": {"},
    {"not_json_at_all", "{", "deals: 133"},
};

class TamperedResults : public ::testing::TestWithParam<TamperCase> {};

TEST_P(TamperedResults, AreNotTakenForResults)
{
    const StatsRun part = shardOf(wholeRun(), 2, 3);
    const std::string json = jsonOf(part, summarize(tallyOf(part), 2, kWall));
    ASSERT_TRUE(readStatsJson(json, "part.json"));  // as written, it reads
    std::string tampered = json;
    const std::size_t at = tampered.find(GetParam().from);
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    tampered.replace(at, std::string(GetParam().from).size(), GetParam().to);
    EXPECT_FALSE(readStatsJson(tampered, "part.json")) << tampered.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(Cases, TamperedResults, ::testing::ValuesIn(kTampered), ravo::testing::CaseName());

struct JsonCase {
    const char* name;
    const char* text;
    bool ok;
    const char* string;  // the value of "s" when ok
};

const JsonCase kJson[] = {
    {"escapes", R"({"s": "a\"b\\c\/\n\u0416"})", true, "a\"b\\c/\n\xD0\x96"},
    {"surrogate_pair", R"({"s": "\ud83d\ude00"})", true, "\xF0\x9F\x98\x80"},
    {"lone_low_surrogate", R"({"s": "\ude00"})", false, ""},
    {"control_character", "{\"s\": \"a\tb\"}", false, ""},
    {"trailing_comma", R"({"s": "x",})", false, ""},
    {"unclosed", R"({"s": "x")", false, ""},
    {"text_after", R"({"s": "x"} x)", false, ""},
    {"too_deep", "{\"s\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}", false, ""},
};

class JsonReading : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonReading, ReadsWhatIsWellFormedOnly)
{
    const JsonCase& c = GetParam();
    const auto v = parseJson(c.text);
    ASSERT_EQ(v.has_value(), c.ok);
    if (c.ok) {
        ASSERT_NE(v->find("s"), nullptr);
        EXPECT_EQ(v->find("s")->text, c.string);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReading, ::testing::ValuesIn(kJson), ravo::testing::CaseName());

// Counts come back whole to the last of 64 bits; anything else is no count.
TEST(JsonReading, WholeNumbersToSixtyFourBits)
{
    const auto v = parseJson(R"([18446744073709551615, 18446744073709551616, -1, 1.5, 2e3, 0])");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->items[0].whole(), UINT64_MAX);
    EXPECT_FALSE(v->items[1].whole());
    EXPECT_FALSE(v->items[2].whole());
    EXPECT_FALSE(v->items[3].whole());
    EXPECT_FALSE(v->items[4].whole());
    EXPECT_EQ(v->items[5].whole(), 0u);
    EXPECT_EQ(v->items[3].number(), 1.5);
}

}  // namespace
