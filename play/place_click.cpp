/*
 * Moves the selected card onto a clicked place and then ends the selection. It relies on an
 * earlier card click having set selState; without one the click is a wrong step.
 */
#include "play/place_click.h"

#include "play/stacks.h"
#include "table/places.h"
#include "table/table_spot.h"

namespace ravo {

namespace {
Outcome intoFreeCell(TableModel& m, const Place& cell)
{
    if (m.selState == kNothingSelected) return kWrongStep;
    const CardId front = m.selected();
    if (cell.kind == PlaceKind::BottomFreeCell && !comesFromBottomRow(m.top(front))) return kWrongStep;

    if (!geo::isStackedTop(m.top(front))) {
        m.moveCardInPlay(front, cell.left, cell.top);
    } else {
        // The stack lands reversed: the front card becomes the cell's base card.
        for (int rank : runFromFrontToBase(m, front)) {
            // Only the front card gets the cell's own top. With front 5 and base 8, the 5 lands at
            // cell.top and 6, 7 and 8 all land one kStackOffset lower.
            const Twips top = rank == front.col ? cell.top : static_cast<Twips>(cell.top + geo::kStackOffset);
            m.moveCardInPlay(CardId{front.row, rank}, cell.left, top);
        }
    }
    m.selState = kNothingSelected;
    return Outcome{Notice::None, true, false};
}

Outcome intoCentreCell(TableModel& m)
{
    if (m.selState == kNothingSelected) return kWrongStep;
    // Moves this one card even when it heads a stack; the others stay where they are.
    m.moveCardInPlay(m.selected(), geo::kCentreCellLeft, geo::kCentreCellTop);
    m.selState = kNothingSelected;
    return Outcome{Notice::None, true, false};
}
}  // namespace

Outcome onPlaceClick(TableModel& m, int number)
{
    const Place& place = placeNumber(number);
    if (place.kind == PlaceKind::CentreCell) return intoCentreCell(m);
    return intoFreeCell(m, place);
}

}  // namespace ravo
