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

// Which moves to list. The empty free cells of the upper rows are all alike
// (see StateKey), so a search needs only one of them for each card.
enum class CellChoice { EveryCell, OneUpperCell };

// Every click pair that the click handlers carry out from this position,
// with the position each one leads to. Worked out on the spots alone; the
// tests hold it against the handlers themselves.
void generateMoves(const Position& p, std::vector<Successor>& out, CellChoice cells = CellChoice::EveryCell);

// A card lies on the centre-cell card: neither can ever be selected again,
// so that suit can never be completed.
bool isHopeless(const Position& p);

}  // namespace ravo::solver
