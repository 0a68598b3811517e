#pragma once

#include <vector>

#include "solver/moves.h"
#include "table/table_model.h"

namespace ravo::solver {

// The moves of a table found the slow, sure way: every card a click can
// reach is clicked on a copy of the table, then every card and place image
// a second click can reach; the pairs after which something moved are the
// moves. The table must be dealt and have nothing selected.
std::vector<Successor> referenceMoves(const TableModel& model);

}  // namespace ravo::solver
