#pragma once

#include <string>

#include "play/outcome.h"
#include "solver/focus_order.h"
#include "table/language.h"
#include "table/table_model.h"

namespace ravo {

// What a screen reader says for a target: "7 of hearts", "ace of spades,
// built up to 5", "empty free cell left of row 3", "centre cell"; a card
// under others says so.
std::string targetWords(const TableModel& model, const FocusTarget& target, Language language);

// What a click did, in words: the move ("7 of hearts onto 8 of hearts"),
// a selection made or dropped, or the refusal, whether or not the Messages
// switch shows it in a box. `before` is the table as the click found it.
std::string outcomeWords(const TableModel& before, const TableModel& after, const Hit& hit, const Outcome& outcome,
                         Language language);

}  // namespace ravo
