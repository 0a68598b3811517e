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

}  // namespace

std::optional<Verdict> keptVerdict(const History& history) { return verdictOfNote(history.note()); }

std::optional<Verdict> keptVerdictAt(const History& history, std::size_t index)
{
    return verdictOfNote(history.noteAt(index));
}

void keepVerdict(History& history, Verdict verdict)
{
    switch (verdict) {
    case Verdict::Won: history.setNote(kWon); break;
    case Verdict::Lost: history.setNote(kLost); break;
    case Verdict::Undecided: history.setNote(kUndecided); break;
    case Verdict::Stopped: break;
    }
}

}  // namespace ravo::solver
