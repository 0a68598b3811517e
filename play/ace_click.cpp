#include "play/ace_click.h"

#include "play/end_of_game.h"
#include "play/stacks.h"
#include "table/table_spot.h"

namespace ravo {

Outcome perexod2(TableModel& m, int r, int rr)
{
    m.tgtRow = static_cast<std::int16_t>(r);
    m.tgtCol = static_cast<std::int16_t>(rr);
    if (m.selState == kNothingSelected) return {Notice::NoSelect, false, false};
    if (m.selRow != m.tgtRow) return kWrongStep;
    if (m.selected().rank() != Rank::Two) {
        m.framed[m.selCard] = false;
        m.selState = kNothingSelected;
        return {};
    }

    const Twips top = foundationTop(m.tgtRow);
    const CardId two = m.selected();
    if (geo::isStackedTop(m.top(two))) {
        // The 2 heads a rising stack: 2 goes first, the base card ends in front.
        const std::vector<int> run = runFromFrontToBase(m, two);
        for (int rank : run) m.moveCardInPlay(CardId{two.row, rank}, geo::kAceColumnLeft, top);
    } else {
        m.moveCardInPlay(two, geo::kAceColumnLeft, top);
    }
    m.selState = kNothingSelected;
    // A whole stack from the king down to the 2 can finish the game here.
    return Outcome{Notice::None, true, konec(m)};
}

}  // namespace ravo
