#include "tools/solve_report.h"

#include <cstdio>

#include "table/geometry.h"

namespace ravo::tools {

using solver::Verdict;

namespace {
std::string limitWords(const solver::Limits& limits, Language language)
{
    const bool ru = language == Language::Russian;
    std::string text;
    if (limits.maxNodes != 0)
        text += ru ? solver::russianCount(static_cast<long long>(limits.maxNodes), "позиции", "позиций", "позиций")
                   : std::to_string(limits.maxNodes) + " positions";
    if (limits.maxSeconds > 0) {
        if (!text.empty()) text += ru ? " или " : " or ";
        text += durationWords(limits.maxSeconds, language);
    }
    return text;
}

void printPoint(std::ostream& out, const solver::ClickPoint& at)
{
    out << "\"twips\": {\"x\": " << at.x << ", \"y\": " << at.y
        << "}, \"pixels\": {\"x\": " << at.x / geo::kTwipsPerPixel << ", \"y\": " << at.y / geo::kTwipsPerPixel << "}";
}

const char* verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Won: return "won";
    case Verdict::Lost: return "lost";
    case Verdict::Undecided: break;
    }
    return "undecided";
}
}  // namespace

std::string durationWords(double seconds, Language language)
{
    const bool ru = language == Language::Russian;
    char buffer[64];
    if (seconds < 1.0)
        std::snprintf(buffer, sizeof buffer, "%.3g %s", seconds * 1000.0, ru ? "мс" : "ms");
    else
        std::snprintf(buffer, sizeof buffer, "%.3g %s", seconds, ru ? "с" : "s");
    std::string text = buffer;
    if (ru)
        for (char& ch : text)
            if (ch == '.') ch = ',';
    return text;
}

void printText(std::ostream& out, const SolveReport& report, Language language)
{
    const bool ru = language == Language::Russian;
    const solver::SolveResult& r = report.result;
    const auto nodes = static_cast<long long>(r.nodes);
    out << (ru ? "Расклад:" : "Deal:") << report.dealText << "\n";
    switch (r.verdict) {
    case Verdict::Won:
        if (ru)
            out << "Выигрывается за "
                << solver::russianCount(static_cast<long long>(report.moves.size()), "ход", "хода", "ходов") << ":\n";
        else
            out << "Won in " << report.moves.size() << (report.moves.size() == 1 ? " move" : " moves") << ":\n";
        for (std::size_t k = 0; k < report.moves.size(); ++k)
            out << "  " << k + 1 << ". " << report.moves[k].words << "\n";
        if (ru)
            out << "Просмотрено " << solver::russianCount(nodes, "позиция", "позиции", "позиций") << " за "
                << durationWords(r.seconds, language) << ".\n";
        else
            out << "Searched " << nodes << (nodes == 1 ? " position" : " positions") << " in "
                << durationWords(r.seconds, language) << ".\n";
        break;
    case Verdict::Lost:
        if (ru)
            out << "Выиграть нельзя: просмотрены все позиции, достижимые из расклада ("
                << solver::russianCount(nodes, "позиция", "позиции", "позиций") << " за "
                << durationWords(r.seconds, language) << ").\n";
        else
            out << "Cannot be won: every position reachable from the deal was searched (" << nodes
                << (nodes == 1 ? " position" : " positions") << " in " << durationWords(r.seconds, language) << ").\n";
        break;
    case Verdict::Undecided:
        if (ru)
            out << "Не решено в пределах " << limitWords(report.limits, language) << ": просмотрено "
                << solver::russianCount(nodes, "позиция", "позиции", "позиций") << " за "
                << durationWords(r.seconds, language) << ".\n";
        else
            out << "Not decided within the limit of " << limitWords(report.limits, language) << ": searched " << nodes
                << (nodes == 1 ? " position" : " positions") << " in " << durationWords(r.seconds, language) << ".\n";
        break;
    }
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", ch);
            out += buffer;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

void printJson(std::ostream& out, const SolveReport& report)
{
    const solver::SolveResult& r = report.result;
    out << "{\n  \"deal\": " << jsonString(report.dealText) << ",\n  \"verdict\": \"" << verdictName(r.verdict)
        << "\",\n  \"nodes\": " << r.nodes << ",\n  \"positions\": " << r.positionsSeen
        << ",\n  \"seconds\": " << r.seconds << ",\n  \"limits\": {\"nodes\": " << report.limits.maxNodes
        << ", \"seconds\": " << report.limits.maxSeconds << "},\n  \"moves\": [";
    for (std::size_t k = 0; k < report.moves.size(); ++k) {
        const solver::PlayedMove& m = report.moves[k];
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
    out << (report.moves.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace ravo::tools
