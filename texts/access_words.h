#pragma once

#include <string>

#include "play/outcome.h"
#include "solver/moves.h"
#include "table/language.h"
#include "table/table_model.h"
#include "targets/focus_order.h"

namespace ravo {

// What a screen reader says for a target: "7 of hearts", "ace of spades,
// built up to 5", "empty free cell left of row 3", "centre cell"; a card
// under others says so.
std::string targetWords(const TableModel& model, const FocusTarget& target, Language language);

// Where a target lies, for a reader that asks: "row 2, left of the aces,
// lies on 8 of hearts, under 6 of hearts". Empty for a place image.
std::string placeWords(const TableModel& model, const FocusTarget& target, Language language);

// What a click did, in words: the move ("7 of hearts onto 8 of hearts"),
// a selection made or dropped, or the refusal, whether or not the Messages
// switch shows it in a box. `before` is the table as the click found it.
std::string outcomeWords(const TableModel& before, const TableModel& after, const Hit& hit, const Outcome& outcome,
                         Language language);

// What undo and redo did: "Undone: 5 of hearts to the centre cell",
// "Redone: ...", "Undone: 3 moves" for a jump of several. `earlier` and
// `later` are the tables on either side of the steps; `won` says the redone
// move won the game again.
enum class Step { Undo, Redo };
std::string stepWords(Step step, const TableModel& earlier, const TableModel& later, std::size_t moves, bool won,
                      Language language);

// The move a hint names, played from `table`: "Hint: 7 of hearts onto 8 of hearts".
std::string hintWords(const solver::Move& move, const TableModel& table, Language language);

}  // namespace ravo
