/*
 * Looks at the kings alone: one that is not on a foundation adds 1 to the sum, and only a sum of 0
 * wins.
 */
#include "play/end_of_game.h"

#include "table/table_spot.h"

namespace ravo {

bool konec(TableModel& m)
{
    int sum = 0;
    for (int i = 1; i <= kSuitCount; ++i) {
        const CardId king = CardId::of(i, Rank::King);
        const bool home = isOnFoundation(m.left(king), m.top(king));
        m.kingOut[static_cast<std::size_t>(i - 1)] = home ? 0 : 1;
        sum += m.kingOut[static_cast<std::size_t>(i - 1)];
    }
    return sum == 0;
}

}  // namespace ravo
