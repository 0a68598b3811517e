#pragma once

#include <vector>

#include "solver/moves.h"
#include "solver/position.h"

namespace ravo::solver {

// The cards that go onto their foundations now, one after another, until
// none can: each move is played from the table the one before left, lowest
// rank first and then in suit order. A card sent home only uncovers others
// and never takes a place another card needs, so the order changes what
// moves, never how much; it only has to be the same every time.
std::vector<Move> sendHomeLine(const Position& start, Position* end = nullptr);

// The rest of the game needs no choice: sending home as above wins it.
// False for a table already won, where nothing is left to play.
bool finishesByItself(const Position& p);

}  // namespace ravo::solver
