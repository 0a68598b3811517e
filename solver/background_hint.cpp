/*
 * Runs each hint search as a worker job and reports its result unless the search was stopped.
 */
#include "solver/background_hint.h"

#include <utility>

namespace ravo::solver {

BackgroundHint::BackgroundHint(Report report, Limits limits)
    : report_(std::move(report)), limits_(limits), guide_(limits)
{
}

void BackgroundHint::ask(std::uint64_t generation, const TableModel& table, const History& history)
{
    // Table and history are captured by value, so the job reads its own copies.
    worker_.start([this, generation, table, history](const std::atomic<bool>& stop) {
        const Hint hint = guide_.next(table, history, withStop(limits_, stop));
        if (hint.kind != HintKind::Stopped) report_(generation, hint);
    });
}

}  // namespace ravo::solver
