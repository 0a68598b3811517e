/*
 * Turns the figures worked out from a record of play into a report for the console. recordReport
 * writes the summary over all games, then a line for each of three difficulty bands, then the row
 * of latest results as one character per game. The small helpers format single figures, and a
 * figure that does not exist is shown as "-".
 */
#include "tools/record_report.h"

#include <cstdio>

#include "texts/text_catalogue.h"

namespace ravo::tools {

namespace {

using record::Figures;
using record::Result;

// Nothing played gives "-" instead of a division by zero. 3 won of 8 gives 37.5, or 37,5 in
// Russian.
std::string share(int won, int played, Language language)
{
    if (played == 0) return "-";
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.1f", 100.0 * won / played);
    std::string p = percent;
    if (language == Language::Russian)
        for (char& c : p)
            if (c == '.') c = ',';
    return filled(TextId::RecordShare, language, {std::to_string(won), std::to_string(played), p});
}

std::string maybe(const std::optional<int>& n) { return n ? std::to_string(*n) : "-"; }

// Minutes and seconds (hours too when there are any).
std::string duration(const std::optional<record::UtcSeconds>& seconds)
{
    if (!seconds) return "-";
    const long long s = *seconds;
    char text[32];
    // 3725 seconds give 1:02:05; below an hour the minutes come first and are not padded, so 65
    // gives 1:05.
    if (s >= 3600) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}

char mark(Result r)
{
    switch (r) {
    case Result::Won: return '+';
    case Result::WonByDemo: return '*';
    case Result::GivenUpWinnable: return '-';
    case Result::GivenUpLost: return 'x';
    case Result::GivenUpUnknown: return '?';
    case Result::InPlay:
    case Result::Unfinished: break;
    }
    // Games in play or unfinished give a space, so the row keeps one character per game.
    return ' ';
}

}  // namespace

std::string recordReport(const std::filesystem::path& file, const record::Statistics& s, Language language)
{
    const Figures& a = s.all;
    std::string out = filled(TextId::RecordSummary, language,
                             {file.string(), std::to_string(a.played), std::to_string(a.won),
                              share(a.wonWinnable, a.playedWinnable, language), std::to_string(s.currentStreak),
                              std::to_string(s.bestStreak), maybe(a.fewestMoves), duration(a.shortestWin)});
    // The order must match the indices of byDifficulty, since both are read with the same b.
    const TextId bands[] = {TextId::DealEasy, TextId::DealMedium, TextId::DealHard};
    for (std::size_t b = 0; b < 3; ++b) {
        const Figures& f = s.byDifficulty[b];
        out += filled(TextId::RecordBand, language,
                      {textOf(bands[b], language), std::to_string(f.played), std::to_string(f.won),
                       share(f.wonWinnable, f.playedWinnable, language), maybe(f.fewestMoves),
                       duration(f.shortestWin)});
        out += "\n";
    }
    std::string picture;
    for (Result r : s.lastResults) picture += mark(r);
    out += filled(TextId::RecordPicture, language, {picture.empty() ? "-" : picture});
    return out;
}

}  // namespace ravo::tools
