/*
 * Sorts 64-bit values into buckets whose width grows with the value, and answers rank queries from
 * the bucket counts. The mapping and its inverses, bucketOf against lowestIn and widthOf, must
 * change together. Buckets, total and bounds are separate relaxed atomics, so ranks agree with the
 * total once the adding threads have finished.
 */
#include "tools/log_histogram.h"

#include <algorithm>
#include <bit>

namespace ravo::tools {

LogHistogram::LogHistogram() : buckets_(new std::atomic<std::uint64_t>[kBuckets]()) {}

std::size_t LogHistogram::bucketOf(std::uint64_t value)
{
    if (value < kExactBelow) return static_cast<std::size_t>(value);
    const int shift = std::bit_width(value) - 1 - kSubBits;
    // The shifted value lies in 2048..4095, so these buckets follow the exact ones without a gap:
    // 5000 has shift 1 and goes to 2048 + 2500 = 4548.
    return (static_cast<std::size_t>(shift) << kSubBits) + static_cast<std::size_t>(value >> shift);
}

std::uint64_t LogHistogram::lowestIn(std::size_t bucket)
{
    if (bucket < kExactBelow) return bucket;
    const int shift = static_cast<int>(bucket >> kSubBits) - 1;
    // Undoes bucketOf: 4548 gives shift 1 and top 2048 + 452 = 2500, hence 5000.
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
    widenTo(value, value);
}

void LogHistogram::addToBucket(std::size_t bucket, std::uint64_t n)
{
    // Leaves the least and greatest alone; the caller follows with widenTo, as merge does.
    buckets_[bucket].fetch_add(n, std::memory_order_relaxed);
    count_.fetch_add(n, std::memory_order_relaxed);
}

void LogHistogram::widenTo(std::uint64_t least, std::uint64_t greatest)
{
    std::uint64_t was = least_.load(std::memory_order_relaxed);
    // A failed exchange reloads was, so the loop ends as soon as another thread has set a bound at
    // least as low.
    while (least < was && !least_.compare_exchange_weak(was, least, std::memory_order_relaxed)) {
    }
    was = greatest_.load(std::memory_order_relaxed);
    while (greatest > was && !greatest_.compare_exchange_weak(was, greatest, std::memory_order_relaxed)) {
    }
}

void LogHistogram::merge(const LogHistogram& other)
{
    if (other.count() == 0) return;
    for (std::size_t b = 0; b < kBuckets; ++b)
        if (const std::uint64_t n = other.inBucket(b)) addToBucket(b, n);
    widenTo(other.least(), other.greatest());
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
    // The middle of an outermost bucket can lie beyond the values really added.
    return std::clamp(middle, least, greatest);
}

}  // namespace ravo::tools
