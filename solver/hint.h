#pragma once

#include <cstddef>
#include <vector>

#include "play/history.h"
#include "solver/moves.h"
#include "solver/search.h"

namespace ravo::solver {

// Far more than any deal needs (the largest of 10 000 seeded deals takes
// about 20 000 positions), yet short enough that the window never hangs on
// a hint.
inline constexpr Limits kHintLimits{2'000'000, 3.0};

enum class HintKind {
    Move,         // `move` is the first move of a winning line
    GoBack,       // lost; the table `movesBack` moves ago can still be won
    LostFromDeal, // lost, and so was every table since the deal
    Won,          // nothing left to do
    Undecided,    // a search stopped at its limit: no claim either way
    Stopped,      // the caller stopped the search: nothing to tell
};

struct Hint {
    HintKind kind = HintKind::Undecided;
    Move move;
    std::size_t movesBack = 0;
    std::vector<Move> line;  // with Move: the whole winning line, `move` first
};

// Answers from `table` as it is now, with no card selected; when it cannot
// be won, looks back through `history` (whose latest table is this one) for
// the last table that still can. Only an exhaustive search makes a table
// count as lost.
Hint findHint(const TableModel& table, const History& history, const Limits& limits = kHintLimits);

// Keeps the winning line of its last answer, so that a player who follows
// the hints is led along one line to the end: a fresh search after each
// move could answer with a line that goes back the way it came.
class HintGuide {
public:
    explicit HintGuide(Limits limits = kHintLimits) : limits_(limits) {}
    Hint next(const TableModel& table, const History& history) { return next(table, history, limits_); }
    // The same within other limits, for this answer alone (a stop flag's).
    Hint next(const TableModel& table, const History& history, const Limits& limits);

private:
    Limits limits_;
    std::vector<Move> line_;
    std::vector<Position> before_;  // before_[k]: the table line_[k] is played from
};

// Whether every dealt card lies where the solver can reason about it.
bool solvable(const Position& p);

}  // namespace ravo::solver
