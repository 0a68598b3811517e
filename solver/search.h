#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/moves.h"
#include "solver/seen_set.h"

namespace ravo::solver {

// How far the caller lets a search go; 0 means no bound.
struct Limits {
    std::uint64_t maxNodes = 0;  // positions expanded
    double maxSeconds = 0;
    // Set by another thread when the answer is no longer wanted; the search
    // looks at it as often as at the clock.
    const std::atomic<bool>* stop = nullptr;
};

// The same limits, stopped by `stop` as well.
inline Limits withStop(Limits limits, const std::atomic<bool>& stop)
{
    limits.stop = &stop;
    return limits;
}

enum class Verdict {
    Won,        // the moves lead to the victory
    Lost,       // every position reachable from the start was searched
    Undecided,  // a limit was hit first
    Stopped,    // the caller no longer wanted the answer: no claim either way
};

struct SolveResult {
    Verdict verdict = Verdict::Undecided;
    std::vector<Move> moves;  // when won
    std::uint64_t nodes = 0;  // positions expanded
    std::uint64_t positionsSeen = 0;
    double seconds = 0;
    std::size_t peakBytes = 0;  // of the search's own tables and lists
    std::size_t seenBytes = 0;  // of those the table of positions met
};

SolveResult solve(const Position& start, const Limits& limits);

// The same search, told of positions already proved lost in this deal: it
// goes no further where it meets one. When it proves its start lost, every
// position it met joins them, since each was searched to its end; a win, a
// limit or a stop leaves them as they were.
SolveResult solve(const Position& start, const Limits& limits, SeenSet& provedLost);

}  // namespace ravo::solver
