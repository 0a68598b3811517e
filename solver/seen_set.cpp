#include "solver/seen_set.h"

namespace ravo::solver {

namespace {
constexpr std::size_t kFirstCapacity = 1024;
const StateKey kEmpty{};
}  // namespace

SeenSet::SeenSet() : slots_(kFirstCapacity), mask_(kFirstCapacity - 1) {}

bool SeenSet::insert(const StateKey& key)
{
    if ((size_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t at = StateKeyHash{}(key)&mask_;; at = (at + 1) & mask_) {
        StateKey& slot = slots_[at];
        if (slot == key) return false;
        if (slot == kEmpty) {
            slot = key;
            ++size_;
            return true;
        }
    }
}

bool SeenSet::contains(const StateKey& key) const
{
    for (std::size_t at = StateKeyHash{}(key)&mask_;; at = (at + 1) & mask_) {
        const StateKey& slot = slots_[at];
        if (slot == key) return true;
        if (slot == kEmpty) return false;
    }
}

void SeenSet::insertAll(const SeenSet& other)
{
    for (const StateKey& key : other.slots_)
        if (!(key == kEmpty)) insert(key);
}

void SeenSet::grow()
{
    std::vector<StateKey> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    size_ = 0;
    for (const StateKey& key : old)
        if (!(key == kEmpty)) insert(key);
}

}  // namespace ravo::solver
