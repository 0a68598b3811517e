/*
 * Judges the selected and the target card by row, rank and position and changes nothing on the
 * table. Checks on the target build it from tgtRow and tgtCol, while prov3 reads tgtCard, so the
 * caller has to set all three first.
 */
#include "play/checks.h"

#include "table/half_lines.h"
#include "table/table_spot.h"

namespace ravo {

namespace {
CardId target(const TableModel& m) { return CardId{m.tgtRow, m.tgtCol}; }
}  // namespace

int prov1(const TableModel& m)
{
    const CardId s = m.selected();
    return isCovered(m, s) || hasCardFurtherOut(m, s) ? 1 : 0;
}

int prov7(const TableModel& m)
{
    const CardId s = m.selected();
    if (!isAceColumn(m.left(s))) return 0;
    return hasCardsOnBothSides(m, s) ? 1 : 0;
}

int prov10(const TableModel& m) { return isCovered(m, target(m)) ? 1 : 0; }

// Ranks 5 and 6 pass, since 5 is 6 - 1; 5 and 7, or king and ace, answer 1.
int prov4(const TableModel& m) { return m.selCol != m.tgtCol - 1 && m.selCol != m.tgtCol + 1 ? 1 : 0; }

int prov2(const TableModel& m)
{
    const CardId t = target(m);
    if (!hasCardBeyondOuterEnd(m, t)) return 0;
    // Foundations of rows 1 to 4 are built whatever lies at their height.
    return isUpperStackedTop(m.top(t)) ? 0 : 1;
}

int prov5(const TableModel& m)
{
    return isAboveBottomRow(m.top(m.selected())) && isBottomRowTop(m.top(target(m))) ? 1 : 0;
}

Twips prov3(const TableModel& m) { return landingTop(m.top(m.tgtCard)); }

}  // namespace ravo
