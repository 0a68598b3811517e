#pragma once

#include <cstddef>
#include <vector>

#include "solver/state_key.h"

namespace ravo::solver {

// The positions a search has met, keys kept whole: a search must never take
// a new position for an old one, or it could call a deal lost wrongly.
// Open addressing; the empty key cannot be a position (it would put every
// card on one spot).
class SeenSet {
public:
    SeenSet();
    // True when the key was new.
    bool insert(const StateKey& key);
    bool contains(const StateKey& key) const;
    // Every key of `other` joins these.
    void insertAll(const SeenSet& other);
    std::size_t size() const { return size_; }
    std::size_t bytes() const { return slots_.capacity() * sizeof(StateKey); }

private:
    void grow();
    std::vector<StateKey> slots_;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
};

}  // namespace ravo::solver
