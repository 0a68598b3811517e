/*
 * A worker thread sleeps until a question or the stop flag arrives. waiting_ holds one question,
 * so a newer one replaces one not yet taken. mutex_ guards both, but is released before the
 * search, so ask does not wait for it.
 */
#include "solver/background_verdict.h"

#include <utility>

#include "solver/hint.h"

namespace ravo::solver {

BackgroundVerdict::BackgroundVerdict(Report report, Limits limits)
    : report_(std::move(report)), limits_(limits), worker_([this] { run(); })
{
}

BackgroundVerdict::~BackgroundVerdict()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Waits for a running search, whose report still goes out, so whatever report_ uses must live
    // until then.
    worker_.join();
}

void BackgroundVerdict::ask(std::uint64_t generation, const Position& position)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Question{generation, position};
    }
    wake_.notify_one();
}

void BackgroundVerdict::run()
{
    for (;;) {
        Question question;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
            if (stopping_) return;
            question = *std::exchange(waiting_, std::nullopt);
        }
        const Verdict verdict =
            solvable(question.position) ? solve(question.position, limits_).verdict : Verdict::Undecided;
        report_(question.generation, verdict);
    }
}

}  // namespace ravo::solver
