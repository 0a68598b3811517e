// The heap a --stats run needs, counted through the allocation functions:
// a binary of its own, since it replaces them for the whole program.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "tools/solve_stats.h"

namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void counted(void* block)
{
    const std::size_t live = liveBytes.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
}
}  // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr) throw std::bad_alloc();
    counted(block);
    return block;
}

// The pair above allocates with malloc, so free is the match here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* block) noexcept
{
    if (block == nullptr) return;
    liveBytes.fetch_sub(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

// The most the heap held above what it held before, during one run.
std::size_t heapPeakOf(int deals)
{
    peakBytes = liveBytes.load();
    const std::size_t before = liveBytes.load();
    // Each search stops at its first position, so that no search needs
    // more than another whatever the deals; what is left is what the run
    // keeps of each deal.
    const ravo::tools::StatsSummary s = ravo::tools::runStats({deals, 1, ravo::solver::Limits{1, 0}, 1});
    EXPECT_EQ(s.won + s.lost + s.undecided, deals);
    return peakBytes.load() - before;
}

// Twenty times the deals, the same memory: the figures are running totals
// and fixed histograms, not lists of every deal.
TEST(SolveStatsHeap, DoesNotGrowWithTheDeals)
{
    const std::size_t few = heapPeakOf(2'000);
    const std::size_t many = heapPeakOf(40'000);
    EXPECT_GT(few, 0u);
    // 38 000 more deals at 16 bytes each would be 600 KB.
    EXPECT_LT(many, few + 64 * 1024) << "2 000 deals took " << few << " bytes at most, 40 000 took " << many;
}

}  // namespace
