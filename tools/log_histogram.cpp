#include "tools/log_histogram.h"

#include <algorithm>
#include <bit>

namespace ravo::tools {

LogHistogram::LogHistogram() : buckets_(new std::atomic<std::uint64_t>[kBuckets]()) {}

std::size_t LogHistogram::bucketOf(std::uint64_t value)
{
    if (value < kExactBelow) return static_cast<std::size_t>(value);
    const int shift = std::bit_width(value) - 1 - kSubBits;
    return (static_cast<std::size_t>(shift) << kSubBits) + static_cast<std::size_t>(value >> shift);
}

std::uint64_t LogHistogram::lowestIn(std::size_t bucket)
{
    if (bucket < kExactBelow) return bucket;
    const int shift = static_cast<int>(bucket >> kSubBits) - 1;
    const std::uint64_t top = (std::uint64_t{1} << kSubBits) + (bucket & ((std::size_t{1} << kSubBits) - 1));
    return top << shift;
}

std::uint64_t LogHistogram::widthOf(std::size_t bucket)
{
    if (bucket < kExactBelow) return 1;
    return std::uint64_t{1} << ((bucket >> kSubBits) - 1);
}

void LogHistogram::add(std::uint64_t value)
{
    buckets_[bucketOf(value)].fetch_add(1, std::memory_order_relaxed);
    count_.fetch_add(1, std::memory_order_relaxed);
    std::uint64_t least = least_.load(std::memory_order_relaxed);
    while (value < least && !least_.compare_exchange_weak(least, value, std::memory_order_relaxed)) {
    }
    std::uint64_t greatest = greatest_.load(std::memory_order_relaxed);
    while (value > greatest && !greatest_.compare_exchange_weak(greatest, value, std::memory_order_relaxed)) {
    }
}

std::uint64_t LogHistogram::atRank(std::uint64_t rank) const
{
    if (count() == 0) return 0;
    const std::uint64_t least = least_.load(std::memory_order_relaxed);
    const std::uint64_t greatest = greatest_.load(std::memory_order_relaxed);
    if (rank == 0) return least;
    if (rank + 1 >= count()) return greatest;
    std::uint64_t below = 0;
    std::size_t bucket = 0;
    for (; bucket + 1 < kBuckets; ++bucket) {
        below += buckets_[bucket].load(std::memory_order_relaxed);
        if (below > rank) break;
    }
    const std::uint64_t middle = lowestIn(bucket) + (widthOf(bucket) - 1) / 2;
    return std::clamp(middle, least, greatest);
}

}  // namespace ravo::tools
