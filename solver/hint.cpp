#include "solver/hint.h"

#include <algorithm>

#include "solver/kept_verdict.h"
#include "solver/play_move.h"

namespace ravo::solver {

bool solvable(const Position& p)
{
    return std::none_of(p.spot.begin(), p.spot.end(), [](Spot s) { return s == kOffTable; });
}

Hint findHint(const TableModel& table, const History& history, const Limits& limits)
{
    const Position now = positionOf(table);
    if (!solvable(now)) return Hint{};
    if (now.won()) return Hint{HintKind::Won, {}, 0, {}};
    const std::size_t made = history.movesMade();
    // What the mark found of each table, kept with it in the history, is
    // taken as found: only a table nobody decided yet is searched.
    auto kept = [&](std::size_t index) -> std::optional<Verdict> {
        if (!history.started()) return std::nullopt;
        const std::optional<Verdict> v = keptVerdictAt(history, index);
        if (v == Verdict::Undecided) return std::nullopt;  // maybe within other limits than these
        return v;
    };
    // What one lost search meets, the next one back need not search again.
    SeenSet lost;
    const bool keptHere = history.started() && positionOf(history.table(made)) == now;
    if (keptHere && kept(made) == Verdict::Won) {
        // The line the mark's search found is the one a search now would find.
        std::vector<Move> line = keptLineAt(history, made);
        if (!line.empty()) return Hint{HintKind::Move, line.front(), 0, std::move(line)};
    }
    const bool keptLost = keptHere && kept(made) == Verdict::Lost;
    if (!keptLost) {
        const SolveResult here = solve(now, limits, lost);
        if (here.verdict == Verdict::Stopped) return Hint{HintKind::Stopped, {}, 0, {}};
        if (here.verdict == Verdict::Undecided) return Hint{};
        if (here.verdict == Verdict::Won) return Hint{HintKind::Move, here.moves.front(), 0, here.moves};
    }

    // A table that leads to a lost one in a move can still have another way
    // out, so each one back is decided on its own.
    for (std::size_t back = 1; back <= made; ++back) {
        const std::optional<Verdict> known = kept(made - back);
        if (known == Verdict::Won) return Hint{HintKind::GoBack, {}, back, {}};
        if (known == Verdict::Lost) continue;
        const Position earlier = positionOf(history.table(made - back));
        if (!solvable(earlier)) return Hint{};
        const SolveResult r = solve(earlier, limits, lost);
        if (r.verdict == Verdict::Stopped) return Hint{HintKind::Stopped, {}, 0, {}};
        if (r.verdict == Verdict::Undecided) return Hint{};
        if (r.verdict == Verdict::Won) return Hint{HintKind::GoBack, {}, back, {}};
    }
    return Hint{HintKind::LostFromDeal, {}, 0, {}};
}

Hint HintGuide::next(const TableModel& table, const History& history, const Limits& limits)
{
    const Position now = positionOf(table);
    for (std::size_t k = 0; k < before_.size(); ++k)
        if (before_[k] == now)
            return Hint{HintKind::Move, line_[k], 0, {line_.begin() + static_cast<std::ptrdiff_t>(k), line_.end()}};

    Hint hint = findHint(table, history, limits);
    line_.clear();
    before_.clear();
    if (hint.kind != HintKind::Move) return hint;
    TableModel along = table;
    dropSelection(along);
    for (const Move& move : hint.line) {
        before_.push_back(positionOf(along));
        if (!playMove(along, move).moved) break;
        line_.push_back(move);
    }
    before_.resize(line_.size());
    return hint;
}

}  // namespace ravo::solver
