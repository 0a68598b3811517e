#pragma once

#include <vector>

#include "solver/position.h"
#include "targets/hits.h"

namespace ravo::solver {

// A pair of clicks that moves something: first the card to select, then
// its destination (a card, an ace included, or a place image).
struct Move {
    CardId first;
    Hit second;
    friend bool operator==(const Move&, const Move&) = default;
};

struct Successor {
    Move move;
    Position after;
    int movedCards = 1;  // more than one when a stack went along
};

// A move as the search keeps it on its line, eight bytes rather than a whole
// position after it: the card clicked, the other end of the run of its
// suit that goes along, the spots of the card and of the rest of the run,
// what the second click names and how early the search tries it.
struct Step {
    CardIndex card;
    std::uint8_t runTo;   // the rank of the run's other end, the card's own when it goes alone
    Spot first;           // where the card goes
    Spot rest;            // where the rest of the run goes
    std::uint8_t target;  // a dealt card's index, kAceTarget + suit row, or kPlaceTarget + place number
    std::uint8_t priority;
    static constexpr std::uint8_t kAceTarget = 64;
    static constexpr std::uint8_t kPlaceTarget = 128;
};

Move moveOf(const Step& step);
// The position a step leads to from the one it was listed for.
void apply(Position& p, const Step& step);

// Which moves to list. The empty free cells of the upper rows are all alike
// (see StateKey), so a search needs only one of them for each card.
enum class CellChoice { EveryCell, OneUpperCell };

// Every click pair that the click handlers carry out from this position,
// with the position each one leads to. Worked out on the spots alone; the
// tests hold it against the handlers themselves.
void generateMoves(const Position& p, std::vector<Successor>& out, CellChoice cells = CellChoice::EveryCell);
// The same moves as steps, in the same order, appended to `out`.
void generateSteps(const Position& p, std::vector<Step>& out, CellChoice cells = CellChoice::EveryCell);

// A card lies on the centre-cell card: neither can ever be selected again,
// so that suit can never be completed.
bool isHopeless(const Position& p);

}  // namespace ravo::solver
