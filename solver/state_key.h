#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "solver/position.h"

namespace ravo::solver {

// Names a position up to what cannot change its play, so that the search
// meets each game situation once.
//
// The eight half-lines of the four upper rows play alike: each is a line of
// cards reached from its outer end, with a free cell at its inner end that
// a click reaches once the line is empty, and no check tells them apart (the
// bottom-row tests, the 5000 split and the ace column concern other places).
// Swapping the contents of two of them changes nothing, so a card there is
// named by its line's rank among the lines (ordered by their lowest card),
// its distance from the ace column and its level. Every other card is named
// by its spot. Which hidden card lies above which at a stacked spot is not
// part of the key: only the front card can be clicked and it follows from the
// spots (see Position).
struct StateKey {
    std::array<std::uint64_t, 6> words{};  // one byte per dealt card
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

StateKey stateKey(const Position& p);

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const;
};

}  // namespace ravo::solver
