#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace ravo::tools {

// Counts of whole numbers, for order statistics over runs too long to keep
// every value: a fixed 0.9 MB however many are added. Values below 4096
// have a bucket each; above, every power of two is cut into 2048 buckets,
// so a value read back is within 1/4096 of the one that was added. Threads
// may add at once.
class LogHistogram {
public:
    LogHistogram();

    void add(std::uint64_t value);

    std::uint64_t count() const { return count_.load(std::memory_order_relaxed); }

    // The value of rank `rank` (0 for the least) among those added: the
    // least and the greatest exactly, any other as its bucket's middle; 0
    // when nothing was added.
    std::uint64_t atRank(std::uint64_t rank) const;

    // Another histogram's values added to these, as if each had been added
    // here: ranks read afterwards are exactly those of one histogram that
    // was given every value.
    void merge(const LogHistogram& other);

    // The parts a histogram is written down as and read back from: the
    // count of each bucket and the exact least and greatest values.
    std::uint64_t inBucket(std::size_t bucket) const { return buckets_[bucket].load(std::memory_order_relaxed); }
    std::uint64_t least() const { return least_.load(std::memory_order_relaxed); }
    std::uint64_t greatest() const { return greatest_.load(std::memory_order_relaxed); }
    void addToBucket(std::size_t bucket, std::uint64_t n);
    void widenTo(std::uint64_t least, std::uint64_t greatest);

    static constexpr int kSubBits = 11;
    static constexpr std::uint64_t kExactBelow = std::uint64_t{2} << kSubBits;
    // The exact range, then each power of two from 2^12 to 2^63.
    static constexpr std::size_t kBuckets = std::size_t{2 + 64 - (kSubBits + 1)} << kSubBits;

    static std::size_t bucketOf(std::uint64_t value);
    static std::uint64_t lowestIn(std::size_t bucket);
    static std::uint64_t widthOf(std::size_t bucket);

private:
    std::unique_ptr<std::atomic<std::uint64_t>[]> buckets_;
    std::atomic<std::uint64_t> count_{0};
    std::atomic<std::uint64_t> least_{UINT64_MAX};
    std::atomic<std::uint64_t> greatest_{0};
};

}  // namespace ravo::tools
