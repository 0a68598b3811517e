#pragma once

#include <optional>
#include <vector>

#include "play/history.h"
#include "solver/moves.h"
#include "solver/search.h"

namespace ravo::solver {

// The verdict found for the history's current table, kept in its note: an
// undo or redo back to a table already judged knows it at once. A stopped
// search found nothing and is never kept. With a win, the winning line the
// search found is kept too, so that a hint on that table needs no search.
std::optional<Verdict> keptVerdict(const History& history);
void keepVerdict(History& history, Verdict verdict, const std::vector<Move>& line = {});
// The same for the table after move `index` (0: as dealt), index <= movesMade().
std::optional<Verdict> keptVerdictAt(const History& history, std::size_t index);
// The winning line kept for that table; empty when none was kept.
std::vector<Move> keptLineAt(const History& history, std::size_t index);

}  // namespace ravo::solver
