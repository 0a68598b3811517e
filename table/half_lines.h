#pragma once

#include "table/table_model.h"

namespace ravo {

// What lies around a card, read from the recorded positions. Aces are left
// out where the rules leave them out: they never lie on a card or in a half-line.

// A dealt card lies on it (at its Left, 240 twips lower).
bool isCovered(const TableModel& m, CardId card);

// A dealt card lies further from the ace column at the same Top; never for a
// card on the ace column.
bool hasCardFurtherOut(const TableModel& m, CardId card);

// Dealt cards lie at its Top both left and right of it.
bool hasCardsOnBothSides(const TableModel& m, CardId card);

// A card (of all 52) lies beyond it at its Top, the sides split at
// kOuterEndSplitLeft: the destination is not the outer end of its line.
bool hasCardBeyondOuterEnd(const TableModel& m, CardId card);

}  // namespace ravo
