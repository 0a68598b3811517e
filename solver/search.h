#pragma once

#include <cstdint>
#include <vector>

#include "solver/moves.h"

namespace ravo::solver {

// How far the caller lets a search go; 0 means no bound.
struct Limits {
    std::uint64_t maxNodes = 0;  // positions expanded
    double maxSeconds = 0;
};

enum class Verdict {
    Won,        // the moves lead to the victory
    Lost,       // every position reachable from the start was searched
    Undecided,  // a limit was hit first
};

struct SolveResult {
    Verdict verdict = Verdict::Undecided;
    std::vector<Move> moves;  // when won
    std::uint64_t nodes = 0;  // positions expanded
    std::uint64_t positionsSeen = 0;
    double seconds = 0;
    std::size_t peakBytes = 0;  // of the search's own tables and lists
};

SolveResult solve(const Position& start, const Limits& limits);

}  // namespace ravo::solver
