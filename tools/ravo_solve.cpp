// ravo-solve: the verdict on a deal, and the moves that win it.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "solver/seeded_deal.h"
#include "storage/line_file.h"
#include "storage/save_line.h"
#include "storage/saved_layouts.h"
#include "storage/text_encoding.h"
#include "table/deal_text.h"
#include "tools/solve_report.h"
#include "tools/solve_stats.h"

namespace {

using namespace ravo;

constexpr int kExitWon = 0;
constexpr int kExitLost = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitLimit = 3;
constexpr int kExitInternal = 4;

constexpr std::uint64_t kDefaultNodes = 20'000'000;
constexpr double kDefaultSeconds = 60;

const char* const kHelpEnglish = R"(Usage: ravo-solve [OPTIONS] [DEAL | FILE | -]
Finds the moves that win a deal of Ravo, or proves that it cannot be won.

Where the deal comes from:
  DEAL           the deal text itself: the 48 slot numbers (1..48, each once)
                 of the cards from the 2 of hearts to the king of clubs,
                 separated by commas, e.g. " 5, 48, 17, ..." (quote it).
                 A whole save.txt line (deal, name, ) will do as well.
  FILE           the first line of a file, such as save1.txt or load.txt
  -              standard input (also when no DEAL or FILE is given)
  --name NAME    the layout saved under NAME in FILE, or in save.txt of the
                 current directory when no FILE is given
  --seed S       the deal that the game's own draw makes from seed S

Options:
  --lang en|ru   English (the default) or Russian words
  --json         the verdict and the moves as JSON, for other programs
  --nodes N      stop undecided after searching N positions (default 20000000)
  --seconds T    stop undecided after T seconds (default 60)
  --stats N      deal N random deals from seeds S, S+1, ... (S from --seed,
                 1 by default) and tell how many can be won, cannot be won
                 or were left undecided, with a 95 % confidence interval, the
                 solve times and the ten hardest deals
  --jobs J       with --stats: decide the deals on J threads (default: every
                 core)
  -h, --help     this help

The verdict is honest: "cannot be won" means that every position reachable
from the deal was searched; a search stopped by a limit says so.

Moves read like "7 of hearts onto 8 of hearts", "2 of spades onto its ace",
"king of clubs to the free cell left of row 3", "5 of diamonds with its
stack onto 4 of diamonds".

JSON: {"deal", "verdict": "won" | "lost" | "undecided", "nodes", "positions",
"seconds", "limits", "moves": [...]}. Each move gives "first": the card to
click first {"row", "col"}, and "second": the target, either {"card": {"row",
"col"}} (an ace has col 1) or {"place": 1..11} for the place image ImageN.
Both carry a point that reaches them, in "twips" and in "pixels" of the
table. Rows are suits (1 hearts, 2 spades, 3 diamonds, 4 clubs), cols ranks.

Exit status: 0 won, 1 cannot be won, 2 bad input, 3 stopped by a limit
(with --stats: 0, or 3 when some deal was left undecided).
)";

const char* const kHelpRussian = R"(Вызов: ravo-solve [КЛЮЧИ] [РАСКЛАД | ФАЙЛ | -]
Находит ходы, которыми выигрывается расклад игры Раво, или доказывает, что
выиграть его нельзя.

Откуда берётся расклад:
  РАСКЛАД        сам текст расклада: 48 номеров мест (1..48, каждый по разу)
                 карт от двойки червей до короля треф через запятую,
                 например " 5, 48, 17, ..." (в кавычках). Годится и целая
                 строка save.txt (расклад, имя, ).
  ФАЙЛ           первая строка файла, например save1.txt или load.txt
  -              стандартный ввод (также когда не дан ни РАСКЛАД, ни ФАЙЛ)
  --name ИМЯ     расклад, сохранённый под именем ИМЯ в ФАЙЛЕ или, если ФАЙЛ
                 не дан, в save.txt текущего каталога
  --seed S       расклад, который собственная раздача игры даёт из зерна S

Ключи:
  --lang en|ru   английский (по умолчанию) или русский язык
  --json         вердикт и ходы в виде JSON для других программ
  --nodes N      остановиться без решения после N позиций (по умолчанию 20000000)
  --seconds T    остановиться без решения через T секунд (по умолчанию 60)
  --stats N      раздать N случайных раскладов из зёрен S, S+1, ... (S из
                 --seed, по умолчанию 1) и сообщить, сколько из них
                 выигрываются, сколько выиграть нельзя и сколько не решены,
                 с 95-процентным доверительным интервалом, временем решения
                 и десятью самыми трудными раскладами
  --jobs J       с --stats: решать расклады в J потоков (по умолчанию по
                 числу ядер)
  -h, --help     эта справка

Вердикт честный: «выиграть нельзя» значит, что просмотрены все позиции,
достижимые из расклада; поиск, остановленный пределом, так и говорит.

Код выхода: 0 выигрывается, 1 выиграть нельзя, 2 неверный ввод, 3 остановлен
пределом (с --stats: 0 или 3, если какой-то расклад не решён).
)";

struct Options {
    Language language = Language::English;
    bool json = false;
    bool help = false;
    std::optional<std::string> source;  // DEAL, FILE or "-"
    std::optional<std::string> name;
    std::optional<std::uint64_t> seed;
    std::optional<int> stats;
    std::optional<int> jobs;
    solver::Limits limits{kDefaultNodes, kDefaultSeconds};
};

// A refusal of the input, worded for the player in both languages.
struct BadInput {
    std::string english;
    std::string russian;
    const std::string& in(Language language) const { return language == Language::Russian ? russian : english; }
};

// Any value of 64 bits, and nothing that does not fit.
std::optional<std::uint64_t> wholeNumber(const std::string& text)
{
    std::uint64_t value = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> positiveSeconds(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value > 0)) return std::nullopt;
    return value;
}

std::optional<BadInput> parseOptions(int argc, char** argv, Options& o)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The language first, so that every later complaint speaks it.
    for (std::size_t k = 0; k + 1 < args.size(); ++k)
        if (args[k] == "--lang" && args[k + 1] == "ru") o.language = Language::Russian;

    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        auto value = [&]() -> std::optional<std::string> {
            if (k + 1 >= args.size()) return std::nullopt;
            return args[++k];
        };
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--lang") {
            const auto v = value();
            if (!v || (*v != "en" && *v != "ru"))
                return BadInput{"--lang takes en or ru.", "После --lang нужно en или ru."};
        } else if (a == "--name") {
            o.name = value();
            if (!o.name) return BadInput{"--name needs a name.", "После --name нужно имя."};
        } else if (a == "--seed" || a == "--nodes" || a == "--stats" || a == "--jobs") {
            const auto v = value();
            const std::optional<std::uint64_t> n = v ? wholeNumber(*v) : std::nullopt;
            if (!n || (a != "--seed" && *n == 0))
                return BadInput{a + " takes a whole number" + (a == "--seed" ? "." : " above 0."),
                                "После " + a + " нужно целое число" + (a == "--seed" ? "." : " больше 0.")};
            if (a == "--seed") o.seed = *n;
            if (a == "--nodes") o.limits.maxNodes = *n;
            if (a == "--jobs") {
                if (*n > 1024)
                    return BadInput{"--jobs takes at most 1024 threads.", "После --jobs можно не больше 1024 потоков."};
                o.jobs = static_cast<int>(*n);
            }
            if (a == "--stats") {
                if (*n > 100'000'000)
                    return BadInput{"--stats takes at most 100000000 deals.",
                                    "После --stats можно не больше 100000000 раскладов."};
                o.stats = static_cast<int>(*n);
            }
        } else if (a == "--seconds") {
            const auto v = value();
            const std::optional<double> s = v ? positiveSeconds(*v) : std::nullopt;
            if (!s)
                return BadInput{"--seconds takes a number of seconds above 0.",
                                "После --seconds нужно число секунд больше 0."};
            o.limits.maxSeconds = *s;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return BadInput{"Unknown option " + a + " (see --help).", "Неизвестный ключ " + a + " (см. --help)."};
        } else if (o.source) {
            return BadInput{"Give one deal only; a deal text with blanks must be quoted.",
                            "Дайте только один расклад; текст расклада с пробелами нужно взять в кавычки."};
        } else {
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

// Reads lines until one answers: the layout saved under the name, or else
// the first line that is not blank.
DealSource dealFromLines(LineFile& in, const std::optional<std::string>& name, const std::string& where)
{
    int number = 0;
    while (std::optional<TextLine> line = in.readTextLine()) {
        ++number;
        if (name) {
            const std::optional<std::string> layout = savedLayoutOf(*line);
            if (!layout) continue;
            if (std::optional<std::string> deal = findSavedDeal({*layout}, *name)) return {std::move(deal), {}};
            continue;
        }
        if (line->bytes.find_first_not_of(' ') == std::string::npos && !line->overlong) continue;
        if (line->overlong)
            return {std::nullopt,
                    BadInput{"Line " + std::to_string(number) + " of " + where + " is longer than " +
                                 std::to_string(kMaxLineBytes) + " bytes; no deal is that long.",
                             "Строка " + std::to_string(number) + " в " + where +
                                 " длиннее " + std::to_string(kMaxLineBytes) + " байт; таких раскладов не бывает."}};
        return {dealPartOf(line->bytes), std::nullopt};
    }
    if (in.stoppedAtLimit())
        return {std::nullopt, BadInput{"Standard input holds more than " + std::to_string(kMaxStdinBytes >> 20) +
                                           " MiB; a deal or a save.txt is far smaller.",
                                       "В стандартном вводе больше " + std::to_string(kMaxStdinBytes >> 20) +
                                           " МиБ; расклад и save.txt гораздо меньше."}};
    if (in.readFailed())
        return {std::nullopt, BadInput{"Cannot read " + where + ".", "Не удаётся прочитать " + where + "."}};
    if (name)
        return {std::nullopt, BadInput{"No layout is saved under the name \"" + *name + "\" in " + where + ".",
                                       "В " + where + " нет расклада под именем «" + *name + "»."}};
    return {std::nullopt, BadInput{"No deal in " + where + ".", "В " + where + " нет расклада."}};
}

std::string whyUnreadable(FileFault fault, bool russian)
{
    switch (fault) {
    case FileFault::NotAFile: return russian ? ": это не обычный файл" : ": it is not a regular file";
    case FileFault::NoAccess: return russian ? ": нет прав на чтение" : ": permission denied";
    default: return "";
    }
}

DealSource findDeal(const Options& o)
{
    if (o.seed && !o.source && !o.name) return {formatDealText(solver::seededDeck(*o.seed)), std::nullopt};
    if (o.seed)
        return {std::nullopt, BadInput{"--seed names a deal of its own; give no other deal with it.",
                                       "--seed сам задаёт расклад; не давайте вместе с ним другого."}};
    const bool fromStdin = (!o.source && !o.name) || (o.source && *o.source == "-");
    if (fromStdin) {
        LineFile in;
        in.adopt(0);
        in.limitTotal(kMaxStdinBytes);
        return dealFromLines(in, o.name, o.language == Language::Russian ? "стандартном вводе" : "standard input");
    }
    if (o.source && o.source->find(',') != std::string::npos) {
        if (o.name)
            return {std::nullopt, BadInput{"--name picks a line of a file; give the file, not a deal.",
                                           "--name выбирает строку файла; дайте файл, а не расклад."}};
        return {dealPartOf(*o.source), std::nullopt};
    }
    const std::string path = o.source ? *o.source : std::string("save.txt");
    LineFile file;
    if (!file.open(path, LineFile::Mode::Read))
        return {std::nullopt, BadInput{"Cannot read the file " + path + whyUnreadable(file.fault(), false) + ".",
                                       "Не удаётся прочитать файл " + path + whyUnreadable(file.fault(), true) + "."}};
    return dealFromLines(file, o.name, path);
}

// A piece as it can be read in a message: control characters and bytes that
// are not UTF-8 written as escapes.
std::string visible(const std::string& piece)
{
    const bool utf8 = isValidUtf8(piece);
    std::string out;
    for (char ch : piece) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\r')
            out += "\\r";
        else if (ch == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

BadInput dealProblemWords(const std::string& deal)
{
    const ParsedDeal p = parseDealText(deal);
    const std::string n = std::to_string(p.position);
    const std::string piece = visible(p.piece);
    const std::string intro = "A deal is 48 numbers from 1 to 48, each once, separated by commas. ";
    const std::string introRu = "Расклад — это 48 чисел от 1 до 48, каждое по разу, через запятую. ";
    switch (p.error) {
    case DealTextError::WrongCount: {
        BadInput words{intro + "This one has " + std::to_string(p.numbers) + ".",
                       introRu + "Здесь их " + std::to_string(p.numbers) + "."};
        if (p.numbers > kDealtCardCount) {
            words.english += " A save.txt line is the deal, \", \", the name and \", \".";
            words.russian += " Строка save.txt — это расклад, «, », имя и «, ».";
        }
        return words;
    }
    case DealTextError::NotANumber:
        return {intro + "Number " + n + " (\"" + piece + "\") is not a number.",
                introRu + "Число " + n + " («" + piece + "») — не число."};
    case DealTextError::OutOfRange:
        return {intro + "Number " + n + " (" + piece + ") is not between 1 and 48.",
                introRu + "Число " + n + " (" + piece + ") не лежит между 1 и 48."};
    case DealTextError::Repeated: {
        const std::string first = std::to_string(p.firstPosition);
        return {intro + "Number " + n + " (" + piece + ") comes twice. Number " + first + " gives the same slot.",
                introRu + "Число " + n + " (" + piece + ") встречается дважды. Число " + first +
                    " даёт то же место."};
    }
    case DealTextError::None: break;
    }
    return {intro, introRu};
}

int refuse(const Options& o, const BadInput& bad)
{
    const std::string& words = bad.in(o.language);
    std::cerr << "ravo-solve: " << words << "\n";
    if (o.json) std::cout << "{\n  \"verdict\": \"error\",\n  \"error\": " << tools::jsonString(words) << "\n}\n";
    return kExitBadInput;
}

int exitFor(solver::Verdict verdict)
{
    switch (verdict) {
    case solver::Verdict::Won: return kExitWon;
    case solver::Verdict::Lost: return kExitLost;
    case solver::Verdict::Undecided: break;
    }
    return kExitLimit;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (const std::optional<BadInput> bad = parseOptions(argc, argv, o)) return refuse(o, *bad);
    if (o.help) {
        std::cout << (o.language == Language::Russian ? kHelpRussian : kHelpEnglish);
        return kExitWon;
    }

    if (o.jobs && !o.stats)
        return refuse(o, BadInput{"--jobs goes with --stats.", "--jobs бывает только вместе с --stats."});
    if (o.stats) {
        if (o.source || o.name)
            return refuse(o, BadInput{"--stats deals its own deals; give no deal with it.",
                                      "--stats сам раздаёт расклады; не давайте вместе с ним расклад."});
        const tools::StatsRun run{*o.stats, o.seed.value_or(1), o.limits, o.jobs.value_or(0)};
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
    report.dealText = formatDealText(parsed.deck);
    report.limits = o.limits;
    report.result = solver::solve(solver::positionOfDeck(parsed.deck), o.limits);
    report.moves = solver::replayMoves(parsed.deck, report.result.moves, o.language);

    // The moves are played once more through the click handlers: each must be
    // accepted, and only the last may (and, when won, must) bring the victory.
    bool replayed = report.moves.size() == report.result.moves.size();
    for (std::size_t k = 0; replayed && k < report.moves.size(); ++k)
        replayed = report.moves[k].accepted && report.moves[k].won == (k + 1 == report.moves.size());
    if (!replayed) {
        std::cerr << "ravo-solve: internal error: the moves found do not play through the game's rules.\n";
        return kExitInternal;
    }
    if (o.json)
        tools::printJson(std::cout, report);
    else
        tools::printText(std::cout, report, o.language);
    return exitFor(report.result.verdict);
}
