/*
 * Packs a verdict and its winning line into the note byte and 16-bit words that the history holds
 * for a table, and unpacks them again. keepVerdict writes to the current table, while the readers
 * can also ask for an earlier one by index.
 */
#include "solver/kept_verdict.h"

namespace ravo::solver {

namespace {
// 0 is a table nobody judged yet.
constexpr std::uint8_t kWon = 1, kLost = 2, kUndecided = 3;
std::optional<Verdict> verdictOfNote(std::uint8_t note)
{
    switch (note) {
    case kWon: return Verdict::Won;
    case kLost: return Verdict::Lost;
    case kUndecided: return Verdict::Undecided;
    default: return std::nullopt;
    }
}

// A move in two bytes: the card's index, then its target coded as a Step's.
std::uint16_t codeOf(const Move& move)
{
    return static_cast<std::uint16_t>(indexOf(move.first) | targetOf(move.second) << 8);
}

// Only card and target are filled, since moveOf reads nothing else; this Step must not be passed
// to apply. Code 0x0405 gives card index 5 put on card index 4.
Move moveOfCode(std::uint16_t code)
{
    Step step{};
    step.card = static_cast<CardIndex>(code & 0xFF);
    step.target = static_cast<std::uint8_t>(code >> 8);
    return moveOf(step);
}

}  // namespace

std::optional<Verdict> keptVerdict(const History& history) { return verdictOfNote(history.note()); }

std::optional<Verdict> keptVerdictAt(const History& history, std::size_t index)
{
    return verdictOfNote(history.noteAt(index));
}

// Moves come back in playing order. A win kept without a line also gives an empty result, so
// callers must test for that before taking the first move.
std::vector<Move> keptLineAt(const History& history, std::size_t index)
{
    std::vector<Move> line;
    if (verdictOfNote(history.noteAt(index)) != Verdict::Won) return line;
    for (std::uint16_t code : history.noteWordsAt(index)) line.push_back(moveOfCode(code));
    return line;
}

void keepVerdict(History& history, Verdict verdict, const std::vector<Move>& line)
{
    switch (verdict) {
    case Verdict::Won: {
        std::vector<std::uint16_t> words;
        words.reserve(line.size());
        for (const Move& move : line) words.push_back(codeOf(move));
        history.setNote(kWon, std::move(words));
        break;
    }
    case Verdict::Lost: history.setNote(kLost); break;
    case Verdict::Undecided: history.setNote(kUndecided); break;
    // A note the table already has stays as it was.
    case Verdict::Stopped: break;
    }
}

}  // namespace ravo::solver
