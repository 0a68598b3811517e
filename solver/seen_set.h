#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/state_key.h"

namespace ravo::solver {

// The positions a search has met, keys kept whole: a search must never take
// a new position for an old one, or it could call a deal lost wrongly.
//
// The keys lie end to end in blocks, kKeyBytes each, in the order they came;
// the table that finds them holds only the number of each key, with a few
// bits of its hash beside it so that most slots are passed over without
// reading the key. About 42 to 47 bytes a position in all.
class SeenSet {
public:
    SeenSet();
    // True when the key was new. An irregular key cannot be kept.
    bool insert(const StateKey& key);
    bool contains(const StateKey& key) const;
    // Every key of `other` joins these.
    void insertAll(const SeenSet& other);
    std::size_t size() const { return size_; }
    std::size_t bytes() const;
    // Empty again for the next search, keeping no more than a usual search
    // needs of what it holds: an unusually large one is given back.
    void clear();

private:
    static constexpr std::size_t kBlockKeys = 1024;  // 36 KB: well below the size malloc maps on its own
    static constexpr std::size_t kFirstSlots = 1024;
    static constexpr std::size_t kKeptSlots = 16384;
    static constexpr std::size_t kKeptBlocks = 8;

    const unsigned char* keyAt(std::size_t number) const
    {
        return blocks_[number / kBlockKeys].data() + (number % kBlockKeys) * kKeyBytes;
    }
    bool sameKey(std::size_t number, const StateKey& key) const;
    void place(std::size_t hash, std::uint32_t number);
    void resize(std::size_t slots);

    std::vector<std::uint32_t> slots_;  // 0: empty; else the key's tag, then its number + 1
    std::vector<std::vector<unsigned char>> blocks_;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    int numberBits_ = 0;
};

}  // namespace ravo::solver
