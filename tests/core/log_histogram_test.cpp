#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "tools/log_histogram.h"

namespace {

using ravo::tools::LogHistogram;

// Every whole number falls in the bucket that holds it, and the buckets
// tile the numbers from 0 to 2^64 - 1 without a gap.
TEST(LogHistogram, BucketsTileEveryValue)
{
    EXPECT_EQ(LogHistogram::bucketOf(0), 0u);
    EXPECT_EQ(LogHistogram::bucketOf(LogHistogram::kExactBelow - 1), LogHistogram::kExactBelow - 1);
    EXPECT_EQ(LogHistogram::bucketOf(UINT64_MAX), LogHistogram::kBuckets - 1);
    for (std::size_t b = 0; b + 1 < LogHistogram::kBuckets; ++b) {
        const std::uint64_t low = LogHistogram::lowestIn(b);
        const std::uint64_t width = LogHistogram::widthOf(b);
        ASSERT_EQ(LogHistogram::lowestIn(b + 1), low + width) << "bucket " << b;
        ASSERT_EQ(LogHistogram::bucketOf(low), b);
        ASSERT_EQ(LogHistogram::bucketOf(low + width - 1), b);
        // A bucket is never wider than 1/2048 of the least value in it.
        ASSERT_LE(width * 2048, std::max<std::uint64_t>(low, 2048)) << "bucket " << b;
    }
    const std::size_t last = LogHistogram::kBuckets - 1;
    EXPECT_EQ(LogHistogram::lowestIn(last) + (LogHistogram::widthOf(last) - 1), UINT64_MAX);
}

// The order statistics read back as from the sorted values: exactly below
// 4096, and within 1/4096 above, over a spread like that of solve times
// (most small, a long tail a thousand times longer).
TEST(LogHistogram, RanksReadAsFromTheSortedValues)
{
    std::mt19937_64 random(7);
    std::lognormal_distribution<double> spread(12.0, 1.5);
    std::vector<std::uint64_t> values;
    LogHistogram h;
    for (int k = 0; k < 20000; ++k) {
        const auto v = static_cast<std::uint64_t>(k % 5 == 0 ? k % 4000 : spread(random));
        values.push_back(v);
        h.add(v);
    }
    std::sort(values.begin(), values.end());
    ASSERT_EQ(h.count(), values.size());
    for (std::size_t rank : {std::size_t{0}, std::size_t{1}, std::size_t{100}, values.size() / 2,
                             values.size() * 99 / 100, values.size() - 1}) {
        const std::uint64_t exact = values[rank];
        const std::uint64_t read = h.atRank(rank);
        if (exact < LogHistogram::kExactBelow)
            EXPECT_EQ(read, exact) << "rank " << rank;
        else
            EXPECT_LE(read > exact ? read - exact : exact - read, exact / 4096) << "rank " << rank;
    }
    // The extremes are the values themselves.
    EXPECT_EQ(h.atRank(0), values.front());
    EXPECT_EQ(h.atRank(values.size() - 1), values.back());
}

TEST(LogHistogram, EmptyAndSingle)
{
    LogHistogram h;
    EXPECT_EQ(h.count(), 0u);
    EXPECT_EQ(h.atRank(0), 0u);
    h.add(123'456'789);
    EXPECT_EQ(h.atRank(0), 123'456'789u);
    h.add(UINT64_MAX);
    EXPECT_EQ(h.atRank(1), UINT64_MAX);
}

// Threads adding at once lose no count.
TEST(LogHistogram, ThreadsAddAtOnce)
{
    LogHistogram h;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&h, t] {
                for (std::uint64_t v = 0; v < 10000; ++v) h.add(v * 4 + static_cast<std::uint64_t>(t));
            });
    }
    EXPECT_EQ(h.count(), 40000u);
    EXPECT_EQ(h.atRank(0), 0u);
    EXPECT_EQ(h.atRank(39999), 39999u);
    EXPECT_EQ(h.atRank(1000), 1000u);
}

}  // namespace

namespace {

// Histograms of the parts of a run, merged, read back at every rank exactly
// as one histogram that was given every value: quantiles of shards are
// merged, never averaged.
TEST(LogHistogram, MergedPartsReadAsOneHistogram)
{
    std::mt19937_64 random(11);
    std::lognormal_distribution<double> spread(10.0, 2.5);
    LogHistogram whole, left, right, empty;
    std::vector<std::uint64_t> values;
    for (int k = 0; k < 5000; ++k) {
        const auto v = static_cast<std::uint64_t>(spread(random));
        values.push_back(v);
        whole.add(v);
        (k % 3 == 0 ? left : right).add(v);
    }
    LogHistogram merged;
    merged.merge(left);
    merged.merge(empty);
    merged.merge(right);
    ASSERT_EQ(merged.count(), whole.count());
    EXPECT_EQ(merged.least(), *std::min_element(values.begin(), values.end()));
    EXPECT_EQ(merged.greatest(), *std::max_element(values.begin(), values.end()));
    for (std::uint64_t rank = 0; rank < whole.count(); ++rank)
        ASSERT_EQ(merged.atRank(rank), whole.atRank(rank)) << "rank " << rank;
}

}  // namespace
