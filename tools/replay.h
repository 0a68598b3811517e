#pragma once

#include <string>
#include <vector>

#include "targets/click_points.h"
#include "texts/move_text.h"

namespace ravo::solver {

// One move as it was played on a table: where to click, what it did.
struct PlayedMove {
    Move move;
    ClickPoint firstAt;   // reaches the first card
    ClickPoint secondAt;  // reaches the target
    int cards = 0;        // cards that changed place
    std::string words;
    bool accepted = false;  // both clicks reached their aim and something moved
    bool won = false;       // the second click reported the victory
};

// Plays the moves from the deal through the click handlers. Stops after the
// first move that is not accepted.
std::vector<PlayedMove> replayMoves(const CardGrid<std::int16_t>& deck, const std::vector<Move>& moves,
                                    Language language);

}  // namespace ravo::solver
