#include "solver/search_worker.h"

#include <utility>

namespace ravo::solver {

SearchWorker::~SearchWorker()
{
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        waiting_ = nullptr;
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SearchWorker::start(Job job)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        if (busy_) stop_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void SearchWorker::stop()
{
    const std::lock_guard lock(mutex_);
    waiting_ = nullptr;
    if (busy_) stop_ = true;
}

void SearchWorker::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quitting_ || waiting_; });
        if (quitting_) return;
        Job job = std::exchange(waiting_, nullptr);
        // Cleared under the lock, so that a stop asked before this job was
        // taken never reaches it, and one asked after always does.
        stop_ = false;
        busy_ = true;
        lock.unlock();
        job(stop_);
        lock.lock();
        busy_ = false;
    }
}

}  // namespace ravo::solver
