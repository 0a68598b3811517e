#pragma once

#include "play/outcome.h"
#include "solver/moves.h"
#include "table/table_model.h"

namespace ravo::solver {

// Plays a move as the player would: the click on its first card, then the
// click on its target. Answers the second click's outcome; nothing moved
// when the first click did not select the card.
Outcome playMove(TableModel& model, const Move& move);

}  // namespace ravo::solver
