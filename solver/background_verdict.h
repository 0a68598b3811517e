#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "solver/position.h"
#include "solver/search.h"
#include "solver/search_worker.h"

namespace ravo::solver {

// Decides tables on a thread of its own, so that the player's clicks never
// wait for the solver. Each question carries a generation; a new question
// stops the search of the one before, and each answer names the generation
// it belongs to, so that the asker can drop answers for tables gone by. A
// stopped search is not answered at all.
// A verdict, and with a win the line the search found.
struct TableVerdict {
    Verdict verdict = Verdict::Undecided;
    std::vector<Move> line;
};

class BackgroundVerdict {
public:
    // Called on the worker thread; it must hand the answer on, not act on it.
    using Report = std::function<void(std::uint64_t generation, const TableVerdict& answer)>;

    BackgroundVerdict(Report report, Limits limits);

    void ask(std::uint64_t generation, const Position& position);
    // Nothing asked so far is answered, unless its answer is on its way.
    void stop() { worker_.stop(); }

private:
    Report report_;
    Limits limits_;
    SearchWorker worker_;  // last: stopped and joined before what it reads goes
};

}  // namespace ravo::solver
