// ravo-solve: the verdict on a deal, and the moves that win it.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "storage/deal_lookup.h"
#include "storage/line_file.h"
#include "storage/save_line.h"
#include "storage/text_encoding.h"
#include "table/deal_random.h"
#include "table/deal_text.h"
#include "texts/text_catalogue.h"
#include "solver/difficulty.h"
#include "record/game_record.h"
#include "record/statistics.h"
#include "tools/console_text.h"
#include "tools/record_report.h"
#include "tools/solve_report.h"
#include "tools/solve_stats.h"
#include "tools/stats_merge.h"

namespace {

using namespace ravo;

// The exit status of the process. kExitWon also serves as plain success: for the help, for a
// record's report, and for statistics in which no deal stayed undecided.
constexpr int kExitWon = 0;
constexpr int kExitLost = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitLimit = 3;
constexpr int kExitInternal = 4;

constexpr std::uint64_t kDefaultNodes = 20'000'000;
constexpr double kDefaultSeconds = 60;



// What the command line asked for. parseOptions checks each option by itself; main, findDeal and
// mergeFiles refuse combinations that do not go together.
struct Options {
    Language language = Language::English;
    bool json = false;
    bool difficulty = false;  // with --stats
    bool help = false;
    std::optional<std::string> source;  // DEAL, FILE or "-"
    std::optional<std::string> name;
    std::optional<std::uint64_t> seed;
    std::optional<int> stats;
    std::optional<int> jobs;
    std::optional<std::string> record;  // the record of play to sum up
    bool otherThanRecord = false;       // a deal or an option that --record does not take
    std::optional<std::pair<int, int>> shard;  // K of N
    bool merge = false;
    std::vector<std::string> mergeFiles;
    // Set by --nodes and --seconds, since limits starts with defaults and cannot show whether the
    // user gave one; --merge refuses them.
    bool limitsGiven = false;
    solver::Limits limits{kDefaultNodes, kDefaultSeconds};
};

// A refusal of the input, worded for the player in both languages.
struct BadInput {
    std::string english;
    std::string russian;
    const std::string& in(Language language) const { return language == Language::Russian ? russian : english; }
};

// Words the complaint in both languages at once, so that the code that finds a problem needs no
// language; refuse picks the one to show.
BadInput bad(TextId id, std::initializer_list<std::string_view> args = {})
{
    return {filled(id, Language::English, args), filled(id, Language::Russian, args)};
}

// Any value of 64 bits, and nothing that does not fit.
std::optional<std::uint64_t> wholeNumber(const std::string& text)
{
    std::uint64_t value = 0;
    // The digit test turns away signs, spaces and an empty text; from_chars then reports what is
    // too large, such as 18446744073709551616, one past the largest value.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> positiveSeconds(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so anything left over is refused. Written
    // as !(value > 0), the test refuses NaN as well, which a plain value <= 0 would let through.
    if (text.empty() || *end != '\0' || !(value > 0)) return std::nullopt;
    return value;
}

// Fills o from left to right and returns the first complaint, or nothing when all arguments were
// taken. A number given twice, as in --seed 1 --seed 2, keeps the later value, while a second deal
// is refused.
std::optional<BadInput> parseOptions(int argc, char** argv, Options& o)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The language first, so that every later complaint speaks it.
    for (std::size_t k = 0; k + 1 < args.size(); ++k)
        if (args[k] == "--lang" && args[k + 1] == "ru") o.language = Language::Russian;

    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // Takes the next argument as the option's value and moves k past it, so the loop does not
        // read it again as an option. Whatever stands there is taken, even a word that begins with
        // dashes.
        auto value = [&]() -> std::optional<std::string> {
            if (k + 1 >= args.size()) return std::nullopt;
            return args[++k];
        };
        // main uses this to refuse --record together with anything but the language and the help.
        // The record's own path does not set it, because value() steps over that argument.
        if (a != "--record" && a != "--lang" && a != "-h" && a != "--help") o.otherThanRecord = true;
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--record") {
            o.record = value();
            if (!o.record) return bad(TextId::SolveRecordValue);
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--difficulty") {
            o.difficulty = true;
        } else if (a == "--merge") {
            o.merge = true;
        } else if (a == "--shard") {
            const auto v = value();
            // A missing value or slash leaves both numbers empty and ends in the same complaint.
            // For 3/8 the slash is at 1, giving shard 3 of 8; 0/8 and 9/8 are refused. The upper
            // bound also lets both numbers fit an int.
            const std::size_t slash = v ? v->find('/') : std::string::npos;
            const std::optional<std::uint64_t> k = slash == std::string::npos ? std::nullopt : wholeNumber(v->substr(0, slash));
            const std::optional<std::uint64_t> n = slash == std::string::npos ? std::nullopt : wholeNumber(v->substr(slash + 1));
            if (!k || !n || *k == 0 || *k > *n || *n > 100'000'000) return bad(TextId::SolveShardValue);
            o.shard = std::pair{static_cast<int>(*k), static_cast<int>(*n)};
        } else if (a == "--lang") {
            // The first pass has already set the language; here the value is only checked and
            // stepped over.
            const auto v = value();
            if (!v || (*v != "en" && *v != "ru"))
                return bad(TextId::SolveLangValue);
        } else if (a == "--name") {
            o.name = value();
            if (!o.name) return bad(TextId::SolveNameValue);
        } else if (a == "--seed" || a == "--nodes" || a == "--stats" || a == "--jobs") {
            const auto v = value();
            const std::optional<std::uint64_t> n = v ? wholeNumber(*v) : std::nullopt;
            // Seed 0 is a seed like the others, whereas a count of 0 nodes, deals or jobs is
            // refused.
            if (!n || (a != "--seed" && *n == 0))
                return bad(a == "--seed" ? TextId::SolveWholeNumber : TextId::SolveNumberAboveZero, {a});
            if (a == "--seed") o.seed = *n;
            if (a == "--nodes") {
                o.limits.maxNodes = *n;
                o.limitsGiven = true;
            }
            if (a == "--jobs") {
                if (*n > 1024)
                    return bad(TextId::SolveJobsAtMost);
                o.jobs = static_cast<int>(*n);
            }
            if (a == "--stats") {
                if (*n > 100'000'000)
                    return bad(TextId::SolveStatsAtMost);
                o.stats = static_cast<int>(*n);
            }
        } else if (a == "--seconds") {
            const auto v = value();
            const std::optional<double> s = v ? positiveSeconds(*v) : std::nullopt;
            if (!s)
                return bad(TextId::SolveSecondsValue);
            o.limits.maxSeconds = *s;
            o.limitsGiven = true;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return bad(TextId::SolveUnknownOption, {a});
        } else if (o.merge) {
            o.mergeFiles.push_back(a);
        } else if (o.source) {
            return bad(TextId::SolveOneDealOnly);
        } else {
            // Also reached by a lone "-", which has only one dash and so is not taken for an
            // unknown option; findDeal reads it as standard input.
            o.source = a;
        }
    }
    return std::nullopt;
}

// The deal text that the options name, or why there is none.
struct DealSource {
    std::optional<std::string> text;
    std::optional<BadInput> problem;
};

// A pipe can run for ever; a file given by name is a regular file, read
// line by line under the same cap as the game's.
constexpr std::size_t kMaxStdinBytes = 16 * 1024 * 1024;

DealSource dealFromLines(LineFile& in, const std::optional<std::string>& name, const std::string& where)
{
    DealLookup found = lookUpDeal(in, name);
    switch (found.result) {
    case DealLookup::Result::Found: return {std::move(found.deal), std::nullopt};
    case DealLookup::Result::OverlongLine:
        return {std::nullopt,
                bad(TextId::SolveLineTooLong, {std::to_string(found.line), where, std::to_string(kMaxLineBytes)})};
    case DealLookup::Result::InputTooLong:
        // findDeal sets a total only on standard input, so the message can name it. The shift
        // turns bytes into units of 2^20, here 16.
        return {std::nullopt, bad(TextId::SolveStdinTooLarge, {std::to_string(kMaxStdinBytes >> 20)})};
    case DealLookup::Result::ReadFailed: return {std::nullopt, bad(TextId::SolveCannotRead, {where})};
    // name is read without a test, so this result must come only from a lookup that was given a
    // name.
    case DealLookup::Result::NoSuchName: return {std::nullopt, bad(TextId::SolveNoSuchName, {*name, where})};
    case DealLookup::Result::NoDeal: break;
    }
    return {std::nullopt, bad(TextId::SolveNoDeal, {where})};
}

std::string whyUnreadable(FileFault fault, Language language)
{
    switch (fault) {
    case FileFault::NotAFile: return std::string(textOf(TextId::SolveNotAFile, language));
    case FileFault::NoAccess: return std::string(textOf(TextId::SolveNoAccess, language));
    default: return "";
    }
}

// Decides where the deal comes from. A seed must stand alone; then come standard input, a deal
// typed as the argument, and last a file. Each test relies on those before it having returned.
DealSource findDeal(const Options& o)
{
    if (o.seed && !o.source && !o.name) return {formatDealText(seededDeck(*o.seed)), std::nullopt};
    if (o.seed)
        return {std::nullopt, bad(TextId::SolveSeedAndDeal)};
    // With nothing named at all, the deal is read from standard input. A --name without a source
    // is not enough for that: it looks in save.txt, further down.
    const bool fromStdin = (!o.source && !o.name) || (o.source && *o.source == "-");
    if (fromStdin) {
        LineFile in;
        in.adopt(0);
        in.limitTotal(kMaxStdinBytes);
        return dealFromLines(in, o.name, std::string(textOf(TextId::SolveStandardInput, o.language)));
    }
    // A comma marks the argument as the deal itself, so a path with a comma in it is not opened as
    // a file here.
    if (o.source && o.source->find(',') != std::string::npos) {
        if (o.name)
            return {std::nullopt, bad(TextId::SolveNameNeedsFile)};
        return {dealPartOf(*o.source), std::nullopt};
    }
    const std::string path = o.source ? *o.source : std::string("save.txt");
    LineFile file;
    if (!file.open(path, LineFile::Mode::Read))
        return {std::nullopt, BadInput{filled(TextId::SolveCannotReadFile, Language::English,
                                              {path, whyUnreadable(file.fault(), Language::English)}),
                                       filled(TextId::SolveCannotReadFile, Language::Russian,
                                              {path, whyUnreadable(file.fault(), Language::Russian)})}};
    return dealFromLines(file, o.name, path);
}

// Meant for a deal that parseDealText has refused: it parses the text again to learn the error and
// its position, then words it in both languages. The offending piece is escaped first, as it may
// hold arbitrary bytes.
BadInput dealProblemWords(const std::string& deal)
{
    const ParsedDeal p = parseDealText(deal);
    const std::string n = std::to_string(p.position);
    const std::string piece = tools::printable(p.piece);
    auto words = [&](Language language) {
        const std::string_view intro = textOf(TextId::SolveDealIntro, language);
        switch (p.error) {
        case DealTextError::WrongCount: {
            std::string text = filled(TextId::SolveDealCount, language, {intro, std::to_string(p.numbers)});
            if (p.numbers > kDealtCardCount) text += textOf(TextId::SolveDealSaveLine, language);
            return text;
        }
        case DealTextError::NotANumber: return filled(TextId::SolveDealNotANumber, language, {intro, n, piece});
        case DealTextError::OutOfRange: return filled(TextId::SolveDealOutOfRange, language, {intro, n, piece});
        case DealTextError::Repeated:
            return filled(TextId::SolveDealRepeated, language, {intro, n, piece, std::to_string(p.firstPosition)});
        case DealTextError::None: break;
        }
        return std::string(intro);
    };
    return {words(Language::English), words(Language::Russian)};
}

int refuse(const Options& o, const BadInput& bad)
{
    // Names and options come from the command line as any bytes: shown
    // escaped, the message stays readable on a terminal and in JSON.
    const std::string words = tools::printable(bad.in(o.language));
    // The message goes to the error stream even with --json; the document on standard output is an
    // addition, so that a program reading it gets JSON for a refusal too.
    std::cerr << "ravo-solve: " << words << "\n";
    if (o.json) std::cout << "{\n  \"verdict\": \"error\",\n  \"error\": " << tools::jsonString(words) << "\n}\n";
    return kExitBadInput;
}

// Reads every file named; the first that cannot be read or is no result ends it.
int mergeFiles(const Options& o)
{
    // A merged result takes its run from the files, so options that would describe a run are
    // refused; --json and --lang still shape the output.
    if (o.stats || o.seed || o.jobs || o.shard || o.difficulty || o.name || o.limitsGiven)
        return refuse(o, bad(TextId::SolveMergeAlone));
    std::vector<tools::StatsFile> files;
    for (const std::string& path : o.mergeFiles) {
        LineFile probe;  // refuses what is not a regular file, as a deal file is refused
        if (!probe.open(path, LineFile::Mode::Read))
            return refuse(o, BadInput{filled(TextId::SolveCannotReadFile, Language::English,
                                             {path, whyUnreadable(probe.fault(), Language::English)}),
                                      filled(TextId::SolveCannotReadFile, Language::Russian,
                                             {path, whyUnreadable(probe.fault(), Language::Russian)})});
        probe.close();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) return refuse(o, bad(TextId::SolveCannotRead, {path}));
        std::optional<std::vector<tools::StatsFile>> results = tools::readStatsJson(text.str(), path);
        if (!results) return refuse(o, bad(TextId::SolveMergeNotAResult, {path}));
        for (tools::StatsFile& f : *results) files.push_back(std::move(f));
    }
    auto merged = tools::mergeStats(std::move(files));
    if (const auto* problem = std::get_if<tools::MergeProblem>(&merged)) {
        std::vector<std::string> a = problem->args;
        // The call below passes a fixed list of four, so missing arguments are filled up with
        // empty texts before they are indexed.
        a.resize(4);
        return refuse(o, bad(problem->id, {a[0], a[1], a[2], a[3]}));
    }
    const tools::MergedStats& m = std::get<tools::MergedStats>(merged);
    if (o.json)
        tools::printStatsJson(std::cout, m.run, m.summary);
    else
        tools::printStatsText(std::cout, m.run, m.summary, o.language);
    return m.summary.undecided == 0 ? kExitWon : kExitLimit;
}

// Undecided and Stopped share kExitLimit: neither says whether the deal can be won.
int exitFor(solver::Verdict verdict)
{
    switch (verdict) {
    case solver::Verdict::Won: return kExitWon;
    case solver::Verdict::Lost: return kExitLost;
    case solver::Verdict::Undecided:
    case solver::Verdict::Stopped: break;
    }
    return kExitLimit;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Left to itself, malloc raises this bound each time a large search gives
    // its memory back, and then keeps every thread's largest search to the
    // end of a long --stats run: held here, what a large search took goes
    // back to the system when it ends.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    Options o;
    if (const std::optional<BadInput> bad = parseOptions(argc, argv, o)) return refuse(o, *bad);
    if (o.help) {
        std::cout << textOf(TextId::SolveHelp, o.language);
        return kExitWon;
    }

    if (o.record) {
        if (o.otherThanRecord) return refuse(o, bad(TextId::SolveRecordAlone));
        const record::GameRecord::Opened opened =
            record::GameRecord::open(*o.record, record::GameRecord::Access::ReadOnly);
        std::vector<record::GameSummary> games;
        // Holds the reason for a failure from either step: the detail of opening, replaced by the
        // record's last error once its games were read. A report is printed only if it stays
        // empty.
        std::string why = opened.detail;
        if (opened.record) {
            games = opened.record->games();
            why = opened.record->lastError();
        }
        if (!why.empty()) return refuse(o, bad(TextId::SolveRecordCannotRead, {*o.record, why}));
        std::cout << tools::recordReport(*o.record, record::statisticsOf(games), o.language);
        return kExitWon;
    }

    // Comes before the checks on --jobs and --shard, as mergeFiles refuses these itself with its
    // own message.
    if (o.merge) return mergeFiles(o);
    if (o.jobs && !o.stats)
        return refuse(o, bad(TextId::SolveJobsWithoutStats));
    if (o.shard && !o.stats)
        return refuse(o, bad(TextId::SolveShardWithoutStats));
    if (o.stats) {
        if (o.source || o.name)
            return refuse(o, bad(TextId::SolveStatsWithDeal));
        // Past the largest seed the count would wrap round to seed 0.
        const std::uint64_t first = o.seed.value_or(1);
        // With --stats 3 the highest first seed is 18446744073709551613, whose run ends exactly at
        // the largest value. The count less one cannot go below zero, as parseOptions refuses 0.
        const std::uint64_t lastFirst =
            std::numeric_limits<std::uint64_t>::max() - (static_cast<std::uint64_t>(*o.stats) - 1);
        if (first > lastFirst)
            return refuse(o, bad(TextId::SolveSeedsPastEnd,
                                 {std::to_string(*o.stats), std::to_string(first), std::to_string(lastFirst)}));
        const auto [shard, shards] = o.shard.value_or(std::pair{1, 1});
        // With more shards than deals some shard would have none: --stats 4 accepts 4 shards and
        // refuses 5.
        if (shards > *o.stats) return refuse(o, bad(TextId::SolveShardValue));
        // A job count of 0 stands for no --jobs given; the user cannot enter 0 itself.
        const tools::StatsRun run = tools::shardOf(
            tools::StatsRun{*o.stats, o.seed.value_or(1), o.limits, o.jobs.value_or(0), o.difficulty}, shard, shards);
        const tools::StatsSummary summary = tools::runStats(run);
        if (o.json)
            tools::printStatsJson(std::cout, run, summary);
        else
            tools::printStatsText(std::cout, run, summary, o.language);
        return summary.undecided == 0 ? kExitWon : kExitLimit;
    }

    const DealSource source = findDeal(o);
    if (source.problem) return refuse(o, *source.problem);
    const ParsedDeal parsed = parseDealText(*source.text);
    if (!parsed.ok()) return refuse(o, dealProblemWords(*source.text));

    tools::SolveReport report;
    // Written anew from the parsed deck, so the report does not depend on how the deal was typed
    // or where it came from.
    report.dealText = formatDealText(parsed.deck);
    report.limits = o.limits;
    report.result = solver::solve(solver::positionOfDeck(parsed.deck), o.limits);
    report.moves = solver::replayMoves(parsed.deck, report.result.moves, o.language);
    // Measured only for a won deal, along its winning moves and under a budget of its own, so
    // --nodes and --seconds do not bound it.
    if (report.result.verdict == solver::Verdict::Won)
        report.aliveShare = solver::aliveShare(solver::positionOfDeck(parsed.deck), report.result.moves,
                                               solver::kDifficultyBudget);

    // The moves are played once more through the click handlers: each must be
    // accepted, and only the last may (and, when won, must) bring the victory.
    bool replayed = report.moves.size() == report.result.moves.size();
    // replayMoves stops at a move that is not accepted, so a shorter list means failure; if the
    // last move is the one refused, the sizes agree and this loop catches it. For three moves won
    // must read false, false, true. With no moves the check passes.
    for (std::size_t k = 0; replayed && k < report.moves.size(); ++k)
        replayed = report.moves[k].accepted && report.moves[k].won == (k + 1 == report.moves.size());
    if (!replayed) {
        // A contradiction between solver and rules, not a fault of the input, so it has its own
        // status and prints no result.
        std::cerr << "ravo-solve: internal error: the moves found do not play through the game's rules.\n";
        return kExitInternal;
    }
    if (o.json)
        tools::printJson(std::cout, report);
    else
        tools::printText(std::cout, report, o.language);
    return exitFor(report.result.verdict);
}
