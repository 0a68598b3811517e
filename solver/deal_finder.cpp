/*
 * Searches for deals that fit a wish and keeps a queue of them filled from background threads.
 * Each thread copies the wish and its generation under the mutex, searches unlocked, and queues
 * its find only if the generation has not moved on. Threads sleep while there is no wish or the
 * queue is full; a changed wish or a taken deal wakes them.
 */
#include "solver/deal_finder.h"

#include <algorithm>
#include <utility>

#include "table/deal_random.h"

namespace ravo::solver {

bool fits(const DealWish& wish, const DealStudy& study)
{
    if (!wish.winnableOnly) return true;
    if (study.verdict != Verdict::Won) return false;
    // A difficulty that could not be measured is empty and so never equals a wished one: such a
    // deal is passed over.
    return !wish.difficulty || study.difficulty == wish.difficulty;
}

std::optional<FoundDeal> findDeal(const DealWish& wish, const std::function<DealNumber()>& draw,
                                  const std::atomic<bool>& stop)
{
    const Limits limits = withStop(kDealSearchLimits, stop);
    while (!stop.load(std::memory_order_relaxed)) {
        const DealNumber number = draw();
        if (!wish.winnableOnly) return FoundDeal{number, Verdict::Undecided, std::nullopt};
        const Position start = positionOfDeck(seededDeck(number));
        const SolveResult result = solve(start, limits);
        DealStudy study{result.verdict, std::nullopt, std::nullopt};
        // Measuring difficulty costs many further solves, so it is done only when the wish names
        // one; otherwise a won deal is returned with its difficulty empty.
        if (result.verdict == Verdict::Won && wish.difficulty) {
            study.aliveShare = aliveShare(start, result.moves, kDifficultyBudget, kSuccessorNodes, &stop);
            if (study.aliveShare) study.difficulty = bandOf(*study.aliveShare);
        }
        if (fits(wish, study)) return FoundDeal{number, study.verdict, study.difficulty};
    }
    return std::nullopt;
}

DealPreparer::DealPreparer(std::function<DealNumber()> draw, std::size_t keep, unsigned threads)
    : draw_(std::move(draw)), keep_(keep), threadCount_(std::max(1U, threads))
{
}

unsigned DealPreparer::defaultThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U); }

DealPreparer::~DealPreparer()
{
    {
        // Under the lock, a thread either sees quitting_ and returns, or has already cleared
        // stop_, so that raising it here still reaches its search. The joins come after the lock
        // is released because the threads need it to leave.
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void DealPreparer::want(const DealWish& wish)
{
    {
        const std::lock_guard lock(mutex_);
        // Repeating the current wish keeps the ready deals and the searches under way.
        if (wish_ == wish) return;
        wish_ = wish;
        ready_.clear();
        ++generation_;
        stop_ = true;
        while (threads_.size() < threadCount_) threads_.emplace_back([this] { run(); });
    }
    wake_.notify_all();
}

std::optional<FoundDeal> DealPreparer::take()
{
    std::optional<FoundDeal> deal;
    {
        const std::lock_guard lock(mutex_);
        if (ready_.empty()) return std::nullopt;
        deal = ready_.front();
        ready_.pop_front();
    }
    wake_.notify_one();
    return deal;
}

void DealPreparer::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // keep_ decides whether a search starts and is no hard cap: with keep_ 4 and 3 ready, two
        // threads may both search and leave 5.
        wake_.wait(lock, [this] { return quitting_ || (wish_ && ready_.size() < keep_); });
        if (quitting_) return;
        const DealWish wish = *wish_;
        const std::uint64_t generation = generation_;
        // Cleared under the lock: a new wish after this point stops this
        // search. (Another thread's search for an old wish may run on to its
        // end; what it finds is dropped.)
        stop_ = false;
        lock.unlock();
        // draw_ runs here without the mutex, possibly on several threads at once, so it must bear
        // concurrent calls.
        const std::optional<FoundDeal> found = findDeal(wish, draw_, stop_);
        lock.lock();
        if (!found || generation != generation_) continue;
        ready_.push_back(*found);
    }
}

}  // namespace ravo::solver
