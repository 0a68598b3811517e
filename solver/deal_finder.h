#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solver/difficulty.h"
#include "solver/search.h"
#include "table/deal_number.h"

namespace ravo::solver {

// What New game is asked to deal: any deal, as the seed does, or only deals
// the solver has proved winnable, of one difficulty or of any.
struct DealWish {
    bool winnableOnly = false;
    std::optional<Difficulty> difficulty;  // heeded only with winnableOnly
    friend bool operator==(const DealWish&, const DealWish&) = default;
};

struct FoundDeal {
    DealNumber number = kFirstDealNumber;
    Verdict verdict = Verdict::Undecided;
    std::optional<Difficulty> difficulty;
};

// How far a new game's search goes: a deal it cannot decide in this many
// positions is passed over, never guessed at.
inline constexpr Limits kDealSearchLimits{2'000'000, 0};

// Whether a deal so studied may be dealt for `wish`.
bool fits(const DealWish& wish, const DealStudy& study);

// Draws numbers until one fits `wish`; none once `stop` is raised.
std::optional<FoundDeal> findDeal(const DealWish& wish, const std::function<DealNumber()>& draw,
                                  const std::atomic<bool>& stop);

// Keeps a few deals ready for the current wish on threads of its own (up
// to `threads`, started with the first wish), so that New game never waits
// for a search while some are ready. A new wish drops the deals found for
// the old one and stops the searches under way.
class DealPreparer {
public:
    DealPreparer(std::function<DealNumber()> draw, std::size_t keep = 4, unsigned threads = defaultThreads());
    // Half the cores, up to four: the window and the mark keep the rest.
    static unsigned defaultThreads();
    ~DealPreparer();
    DealPreparer(const DealPreparer&) = delete;
    DealPreparer& operator=(const DealPreparer&) = delete;

    void want(const DealWish& wish);
    // A ready deal for the wish last given, or none yet.
    std::optional<FoundDeal> take();

private:
    void run();

    std::function<DealNumber()> draw_;
    const std::size_t keep_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<DealWish> wish_;
    std::deque<FoundDeal> ready_;
    std::uint64_t generation_ = 0;
    bool quitting_ = false;
    std::atomic<bool> stop_{false};
    const unsigned threadCount_;
    std::vector<std::thread> threads_;
};

}  // namespace ravo::solver
