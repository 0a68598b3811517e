#pragma once

#include <vector>

#include "table/table_model.h"

namespace ravo {

// Rank of the base card under a card lying at a stacked top: the card of the
// same suit 240 twips higher at the same Left. 0 when there is none, which
// legal play never produces.
int baseRankUnder(const TableModel& m, CardId frontCard);

// Ranks of a stack from its front card to its base card, one rank per step.
// Without a base card the front card stands alone.
std::vector<int> runFromFrontToBase(const TableModel& m, CardId frontCard);

}  // namespace ravo
