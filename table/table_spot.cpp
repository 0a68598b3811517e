/*
 * Turns a Left and Top into a grid spot, giving none unless the Left falls exactly on a column and
 * the Top on a row top or stacked top.
 */
#include "table/table_spot.h"

namespace ravo {

std::optional<TableSpot> spotAtPosition(int left, int top)
{
    const int offset = left - geo::kFirstLeft;
    // The sign needs its own test: minus one column step also leaves remainder 0.
    if (offset < 0 || offset % geo::kColumnStep != 0) return std::nullopt;
    const int column = offset / geo::kColumnStep;
    if (column >= geo::kGridColumns) return std::nullopt;
    const int row = gridRowOfTop(top);
    if (row == 0) return std::nullopt;
    return TableSpot{row, column, geo::isStackedTop(top) ? Level::Stacked : Level::RowTop};
}

}  // namespace ravo
