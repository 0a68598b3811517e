#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "solver/position.h"
#include "solver/search.h"

namespace ravo::solver {

// Decides tables on a thread of its own, so that the player's clicks never
// wait for the solver. Each question carries a generation; only the latest
// question still waiting is searched, and each answer names the generation
// it belongs to, so that the asker can drop answers for tables gone by.
class BackgroundVerdict {
public:
    // Called on the worker thread; it must hand the answer on, not act on it.
    using Report = std::function<void(std::uint64_t generation, Verdict verdict)>;

    BackgroundVerdict(Report report, Limits limits);
    ~BackgroundVerdict();
    BackgroundVerdict(const BackgroundVerdict&) = delete;
    BackgroundVerdict& operator=(const BackgroundVerdict&) = delete;

    void ask(std::uint64_t generation, const Position& position);

private:
    void run();

    struct Question {
        std::uint64_t generation = 0;
        Position position;
    };
    Report report_;
    Limits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Question> waiting_;
    bool stopping_ = false;
    std::thread worker_;  // last: starts once everything it reads exists
};

}  // namespace ravo::solver
