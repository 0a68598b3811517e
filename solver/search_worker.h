#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ravo::solver {

// A thread of its own for searches, one at a time, that never waits on a
// search nobody wants any more: a new job stops the one under way and takes
// the place of one still waiting, and stop() or the destructor stops the
// one under way at its next look at the flag. The thread starts with the
// first job, so that a window that never asks pays for none.
class SearchWorker {
public:
    // Runs on the worker's thread; `stop` goes into the search's limits.
    using Job = std::function<void(const std::atomic<bool>& stop)>;

    SearchWorker() = default;
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    void start(Job job);
    // Drops the job waiting and stops the one under way; returns at once.
    void stop();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    Job waiting_;
    bool busy_ = false;
    bool quitting_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace ravo::solver
