/*
 * Keeps whole keys in fixed-size blocks and finds them through a table of 32-bit slots, each
 * holding a tag and a key's number plus one. A lookup starts at the hash's low bits and walks on
 * until it meets the key or an empty slot, so the table must never fill up. Growing rebuilds the
 * slots alone; the keys stay where they lie.
 */
#include "solver/seen_set.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace ravo::solver {

namespace {
// The bytes of a key as they are kept: the words in memory order, the last
// one's low half. This runs on a little-endian machine only.
static_assert(std::endian::native == std::endian::little);
}  // namespace

SeenSet::SeenSet() { resize(kFirstSlots); }

std::size_t SeenSet::bytes() const
{
    std::size_t total = slots_.capacity() * sizeof(std::uint32_t);
    for (const auto& block : blocks_) total += block.capacity();
    return total;
}

// Wipes the slots, so a caller that still holds keys must place them again. The count must be a
// power of two for the mask to work, and the throw comes before anything changes.
void SeenSet::resize(std::size_t slots)
{
    if (slots > (std::size_t{1} << 31)) throw std::length_error("too many positions for one search");
    slots_.assign(slots, 0);
    slots_.shrink_to_fit();
    mask_ = slots - 1;
    numberBits_ = std::countr_zero(slots);
}

bool SeenSet::sameKey(std::size_t number, const StateKey& key) const
{
    return std::memcmp(keyAt(number), key.words.data(), kKeyBytes) == 0;
}

// The tag is the hash's top bits, as many as the key's number leaves free.
void SeenSet::place(std::size_t hash, std::uint32_t number)
{
    const std::uint32_t tag = numberBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash >> (32 + numberBits_));
    // With 1024 slots the number takes 10 bits and the tag the other 22. The plus one keeps key 0
    // from looking like an empty slot.
    const std::uint32_t slot = numberBits_ >= 32 ? number + 1 : (tag << numberBits_) | (number + 1);
    std::size_t at = hash & mask_;
    while (slots_[at] != 0) at = (at + 1) & mask_;
    slots_[at] = slot;
}

bool SeenSet::contains(const StateKey& key) const
{
    const std::size_t hash = StateKeyHash{}(key);
    const std::uint32_t numberMask = numberBits_ >= 32 ? ~0u : (std::uint32_t{1} << numberBits_) - 1;
    const std::uint32_t tag = numberBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash >> (32 + numberBits_));
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
        const std::uint32_t slot = slots_[at];
        if (slot == 0) return false;
        // Different keys can share a tag, so the stored bytes decide.
        if ((slot & ~numberMask) >> (numberBits_ & 31) == tag && sameKey((slot & numberMask) - 1, key)) return true;
    }
}

bool SeenSet::insert(const StateKey& key)
{
    // At most seven slots in ten taken, so that a miss ends soon.
    if ((size_ + 1) * 10 > slots_.size() * 7) {
        // With 1024 slots the 717th key brings this on, as 7170 exceeds 7168. The split between
        // tag and number moves too, so the new key's tag is worked out only afterwards.
        resize(slots_.size() * 2);
        for (std::size_t n = 0; n < size_; ++n) {
            StateKey kept;
            std::memcpy(kept.words.data(), keyAt(n), kKeyBytes);
            place(StateKeyHash{}(kept), static_cast<std::uint32_t>(n));
        }
    }
    const std::size_t hash = StateKeyHash{}(key);
    const std::uint32_t numberMask = numberBits_ >= 32 ? ~0u : (std::uint32_t{1} << numberBits_) - 1;
    const std::uint32_t tag = numberBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash >> (32 + numberBits_));
    std::size_t at = hash & mask_;
    for (;; at = (at + 1) & mask_) {
        const std::uint32_t slot = slots_[at];
        if (slot == 0) break;
        if ((slot & ~numberMask) >> (numberBits_ & 31) == tag && sameKey((slot & numberMask) - 1, key)) return false;
    }
    // Blocks kept by clear() fill up again before one is added. If the allocation throws, no slot
    // names the new key yet.
    if (size_ == blocks_.size() * kBlockKeys) blocks_.emplace_back(kBlockKeys * kKeyBytes);
    std::memcpy(blocks_[size_ / kBlockKeys].data() + (size_ % kBlockKeys) * kKeyBytes, key.words.data(), kKeyBytes);
    slots_[at] = numberBits_ >= 32 ? static_cast<std::uint32_t>(size_ + 1)
                                   : (tag << numberBits_) | static_cast<std::uint32_t>(size_ + 1);
    ++size_;
    return true;
}

void SeenSet::insertAll(const SeenSet& other)
{
    for (std::size_t n = 0; n < other.size_; ++n) {
        StateKey key;
        std::memcpy(key.words.data(), other.keyAt(n), kKeyBytes);
        insert(key);
    }
}

void SeenSet::clear()
{
    size_ = 0;
    if (blocks_.size() > kKeptBlocks) blocks_.resize(kKeptBlocks);
    // Old key bytes stay in the kept blocks, but no slot leads to them.
    if (slots_.size() > kKeptSlots) resize(kKeptSlots);
    else std::fill(slots_.begin(), slots_.end(), 0);
}

}  // namespace ravo::solver
