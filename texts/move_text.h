#pragma once

#include <string>

#include "solver/moves.h"
#include "table/language.h"

namespace ravo {

// How a move reads for the player: "7 of hearts onto 8 of hearts",
// "2 of spades with its stack onto its ace", "king of clubs to the free cell
// left of row 3", "5 of diamonds without its stack to the centre cell".
// The position is the one before the move; it tells whether a stack goes along.
std::string moveWords(const solver::Move& move, const solver::Position& before, Language language);

}  // namespace ravo
