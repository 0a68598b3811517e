/*
 * Solves each position as a worker job and reports the verdict with its line unless the search was
 * stopped.
 */
#include "solver/background_verdict.h"

#include <utility>

#include "solver/hint.h"

namespace ravo::solver {

BackgroundVerdict::BackgroundVerdict(Report report, Limits limits) : report_(std::move(report)), limits_(limits) {}

void BackgroundVerdict::ask(std::uint64_t generation, const Position& position)
{
    worker_.start([this, generation, position](const std::atomic<bool>& stop) {
        TableVerdict answer;
        // A position that solvable() turns down skips the search and is still reported, as
        // Undecided with an empty line.
        if (solvable(position)) {
            SolveResult r = solve(position, withStop(limits_, stop));
            answer.verdict = r.verdict;
            answer.line = std::move(r.moves);
        }
        if (answer.verdict != Verdict::Stopped) report_(generation, answer);
    });
}

}  // namespace ravo::solver
