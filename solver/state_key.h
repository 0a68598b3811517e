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
// Swapping the contents of two of them changes nothing, so a card at a row
// top there is named by its line's rank among the lines (ordered by their
// lowest card) and its distance from the ace column; every other card at a
// row top by its spot. A card on its foundation needs no place, and a card
// lying in a stack is named by the side of its rank the stack's base card
// lies on: stacks are runs of one suit going away from their base (see
// Position), so following the ranks that way reaches the base, and its spot.
// Which hidden card lies above which is not part of the key: only the front
// card can be clicked and it follows from the spots.
//
// Six bits a card, 36 bytes: kKeyBytes of the words are the key. A table
// that play cannot make (a stacked card with no run to a base of its suit)
// has no such name: its key says so and must not be stored.
struct StateKey {
    std::array<std::uint64_t, 5> words{};
    friend bool operator==(const StateKey&, const StateKey&) = default;
    bool irregular() const { return (words[4] >> 32) != 0; }
};
inline constexpr std::size_t kKeyBytes = 36;

StateKey stateKey(const Position& p);

// What a position's key is made of, kept by the search for each position on
// its line: the key of a position one move on is then worked out from it for
// the one suit the move changed, not from nothing.
struct KeyParts {
    std::array<std::uint8_t, kCards> codes{};
    std::array<std::uint64_t, 9> lineCards{};  // bit i: card i lies in that upper half-line (the ninth: elsewhere)
    std::array<std::uint8_t, 9> lineBase{};    // the first code of each line's rank
    std::array<std::uint8_t, 8> lowest{};      // each upper line's lowest card, kCards when empty
    std::uint8_t irregularSuits = 0;           // bit r: suit row r has a stacked card with no base
};

KeyParts keyParts(const Position& p);
StateKey keyOf(const KeyParts& parts);
// The parts of `after`, a position that differs from the one of `before`
// only in where the cards of `moved` lie (bit i for card i), all of one
// suit: a move takes one suit.
void keyPartsAfter(const KeyParts& before, const Position& after, std::uint64_t moved, KeyParts& out);

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const;
};

}  // namespace ravo::solver
