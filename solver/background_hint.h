#pragma once

#include <cstdint>
#include <functional>

#include "play/history.h"
#include "solver/hint.h"
#include "solver/search_worker.h"

namespace ravo::solver {

// Hints searched on a thread of their own: a lost table is searched back
// move by move, which can take a moment, and the window must not wait for
// it. Questions and answers carry a generation as BackgroundVerdict's do; a
// new question or stop() stops the search under way, and a stopped search
// is not answered. One guide serves every question, so that the hints
// follow one line.
class BackgroundHint {
public:
    // Called on the worker thread; it must hand the answer on, not act on it.
    using Report = std::function<void(std::uint64_t generation, const Hint& hint)>;

    explicit BackgroundHint(Report report, Limits limits = kHintLimits);

    // `history`'s latest table is `table`, as findHint wants them.
    void ask(std::uint64_t generation, const TableModel& table, const History& history);
    void stop() { worker_.stop(); }

private:
    Report report_;
    Limits limits_;
    HintGuide guide_;      // used on the worker's thread alone, a search at a time
    SearchWorker worker_;  // last: stopped and joined before what it reads goes
};

}  // namespace ravo::solver
