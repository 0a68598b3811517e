/*
 * Works out a stack from positions: only front and base are looked up, and the ranks between them
 * are taken to belong without a look at where they lie.
 */
#include "play/stacks.h"

namespace ravo {

int baseRankUnder(const TableModel& m, CardId frontCard)
{
    int base = 0;
    for (int rank = 2; rank <= kRankCount; ++rank) {
        const CardId candidate{frontCard.row, rank};
        if (m.top(candidate) == m.top(frontCard) - geo::kStackOffset && m.left(candidate) == m.left(frontCard))
            base = rank;
    }
    return base;
}

std::vector<int> runFromFrontToBase(const TableModel& m, CardId frontCard)
{
    const int base = baseRankUnder(m, frontCard);
    if (base == 0) return {frontCard.col};
    std::vector<int> ranks;
    // Front 5 on base 8 gives 5, 6, 7, 8; front 8 on base 5 counts down.
    const int step = frontCard.col < base ? 1 : -1;
    for (int rank = frontCard.col;; rank += step) {
        ranks.push_back(rank);
        if (rank == base) break;
    }
    return ranks;
}

}  // namespace ravo
