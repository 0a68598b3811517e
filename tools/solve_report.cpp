/*
 * Writes the outcome of one solved deal to a stream, as text for a reader in either language or as
 * a JSON document. printText and printJson take the same SolveReport and only format it; the
 * search and the replay have to be done before. The JSON keeps fixed English names for verdicts
 * and bands, while the text goes through the catalogue and gets decimal commas in Russian. Free
 * text put into the JSON passes through jsonString.
 */
#include "tools/solve_report.h"

#include <cstdio>

#include "table/geometry.h"
#include "texts/text_catalogue.h"
#include "solver/difficulty.h"
#include "tools/console_text.h"

namespace ravo::tools {

using solver::Verdict;

namespace {
// In both fields 0 stands for no limit and is left out of the words; with neither set the result
// is empty. Two limits are joined by the catalogue's phrase.
std::string limitWords(const solver::Limits& limits, Language language)
{
    const std::string nodes = counted(static_cast<long long>(limits.maxNodes), TextId::LimitPositionsOne, language);
    if (limits.maxSeconds <= 0) return limits.maxNodes != 0 ? nodes : std::string();
    const std::string time = durationWords(limits.maxSeconds, language);
    if (limits.maxNodes == 0) return time;
    return filled(TextId::ReportLimitOr, language, {nodes, time});
}

// Writes two members without braces around them; printJson opens the object before and closes it
// after.
void printPoint(std::ostream& out, const ClickPoint& at)
{
    out << "\"twips\": {\"x\": " << at.x << ", \"y\": " << at.y
        << "}, \"pixels\": {\"x\": " << at.x / geo::kTwipsPerPixel << ", \"y\": " << at.y / geo::kTwipsPerPixel << "}";
}

// Names for programs to read, the same in each language; bandWord gives the player's.
const char* bandName(solver::Difficulty band)
{
    switch (band) {
    case solver::Difficulty::Easy: return "easy";
    case solver::Difficulty::Medium: return "medium";
    case solver::Difficulty::Hard: return "hard";
    }
    return "medium";
}

TextId bandWord(solver::Difficulty band)
{
    switch (band) {
    case solver::Difficulty::Easy: return TextId::DealEasy;
    case solver::Difficulty::Medium: return TextId::DealMedium;
    case solver::Difficulty::Hard: return TextId::DealHard;
    }
    return TextId::DealMedium;
}

// Stopped is reported as undecided, so readers of the JSON see three verdicts.
const char* verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Won: return "won";
    case Verdict::Lost: return "lost";
    case Verdict::Undecided:
    case Verdict::Stopped: break;
    }
    return "undecided";
}
}  // namespace

std::string durationWords(double seconds, Language language)
{
    char buffer[64];
    // Below one second the number is given in milliseconds: 0.0123 becomes 12.3. Three significant
    // digits are kept.
    std::snprintf(buffer, sizeof buffer, "%.3g", seconds < 1.0 ? seconds * 1000.0 : seconds);
    std::string number = buffer;
    if (language == Language::Russian)
        for (char& ch : number)
            if (ch == '.') ch = ',';
    return filled(seconds < 1.0 ? TextId::Milliseconds : TextId::Seconds, language, {number});
}

void printText(std::ostream& out, const SolveReport& report, Language language)
{
    const solver::SolveResult& r = report.result;
    const std::string positions = counted(static_cast<long long>(r.nodes), TextId::PositionsOne, language);
    const std::string time = durationWords(r.seconds, language);
    out << filled(TextId::ReportDeal, language, {report.dealText}) << "\n";
    switch (r.verdict) {
    case Verdict::Won:
        out << filled(TextId::ReportWonIn, language,
                      {counted(static_cast<long long>(report.moves.size()), TextId::MovesOne, language)})
            << "\n";
        for (std::size_t k = 0; k < report.moves.size(); ++k)
            out << "  " << k + 1 << ". " << report.moves[k].words << "\n";
        out << filled(TextId::ReportSearched, language, {positions, time}) << "\n";
        // A win can come without this share, and then the text says that the difficulty was not
        // measured. A share of 0.125 is shown as 12.5 %.
        if (report.aliveShare) {
            char share[32];
            std::snprintf(share, sizeof share, "%.1f %%", 100.0 * *report.aliveShare);
            std::string shown = share;
            if (language == Language::Russian)
                for (char& ch : shown)
                    if (ch == '.') ch = ',';
            out << filled(TextId::ReportDifficulty, language,
                          {textOf(bandWord(solver::bandOf(*report.aliveShare)), language), shown})
                << "\n";
        } else {
            out << textOf(TextId::ReportDifficultyUnmeasured, language) << "\n";
        }
        break;
    case Verdict::Lost: out << filled(TextId::ReportLost, language, {positions, time}) << "\n"; break;
    case Verdict::Undecided:
    case Verdict::Stopped:
        out << filled(TextId::ReportUndecided, language, {limitWords(report.limits, language), positions, time})
            << "\n";
        break;
    }
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    // Goes by whole UTF-8 sequences, not bytes, so that a character of several bytes is copied in
    // one piece.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        const auto ch = static_cast<unsigned char>(text[at]);
        // A byte that is not UTF-8 makes the whole document unreadable to
        // a JSON reader: it stands as the replacement character instead.
        if (length == 0) {
            out += "\\ufffd";
            ++at;
            continue;
        }
        // The control characters U+0080 to U+009F are encoded as C2 80 to C2 9F, so the second
        // byte is the code point itself: C2 85 is escaped as 0085. A length other than 0 means
        // that second byte is there.
        const bool c1 = ch == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch == 0x7F || c1) {
            // Room for the six characters of an escape and the closing zero.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c1 ? static_cast<unsigned char>(text[at + 1]) : ch);
            out += buffer;
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out + "\"";
}

void printJson(std::ostream& out, const SolveReport& report)
{
    const solver::SolveResult& r = report.result;
    out << "{\n  \"deal\": " << jsonString(report.dealText) << ",\n  \"verdict\": \"" << verdictName(r.verdict)
        << "\",\n  \"nodes\": " << r.nodes << ",\n  \"positions\": " << r.positionsSeen
        << ",\n  \"seconds\": " << r.seconds << ",\n  \"limits\": {\"nodes\": " << report.limits.maxNodes
        << ", \"seconds\": " << report.limits.maxSeconds << "},\n  \"difficulty\": ";
    // The key is written in any case, with null when there is nothing to tell, so readers find the
    // same members for each verdict.
    if (r.verdict == Verdict::Won && report.aliveShare)
        out << "{\"band\": \"" << bandName(solver::bandOf(*report.aliveShare))
            << "\", \"alive_share\": " << *report.aliveShare << "}";
    else
        out << "null";
    out << ",\n  \"moves\": [";
    for (std::size_t k = 0; k < report.moves.size(); ++k) {
        const solver::PlayedMove& m = report.moves[k];
        // The comma goes before each move but the first, which leaves none after the last.
        out << (k == 0 ? "\n" : ",\n") << "    {\"first\": {\"row\": " << m.move.first.row
            << ", \"col\": " << m.move.first.col << ", ";
        printPoint(out, m.firstAt);
        out << "},\n     \"second\": {";
        if (m.move.second.kind == Hit::Kind::Card)
            out << "\"card\": {\"row\": " << m.move.second.card.row << ", \"col\": " << m.move.second.card.col << "}, ";
        else
            out << "\"place\": " << m.move.second.place << ", ";
        printPoint(out, m.secondAt);
        out << "},\n     \"cards\": " << m.cards << ", \"text\": " << jsonString(m.words) << "}";
    }
    // Without moves the bracket closes at once, giving [].
    out << (report.moves.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace ravo::tools
