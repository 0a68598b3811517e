#pragma once

#include <optional>

#include "play/history.h"
#include "solver/search.h"

namespace ravo::solver {

// The verdict found for the history's current table, kept in its note: an
// undo or redo back to a table already judged knows it at once. A stopped
// search found nothing and is never kept.
std::optional<Verdict> keptVerdict(const History& history);
void keepVerdict(History& history, Verdict verdict);
// The same for the table after move `index` (0: as dealt), index <= movesMade().
std::optional<Verdict> keptVerdictAt(const History& history, std::size_t index);

}  // namespace ravo::solver
