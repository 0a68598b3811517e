#include "solver/background_verdict.h"

#include <utility>

#include "solver/hint.h"

namespace ravo::solver {

BackgroundVerdict::BackgroundVerdict(Report report, Limits limits) : report_(std::move(report)), limits_(limits) {}

void BackgroundVerdict::ask(std::uint64_t generation, const Position& position)
{
    worker_.start([this, generation, position](const std::atomic<bool>& stop) {
        const Verdict verdict =
            solvable(position) ? solve(position, withStop(limits_, stop)).verdict : Verdict::Undecided;
        if (verdict != Verdict::Stopped) report_(generation, verdict);
    });
}

}  // namespace ravo::solver
