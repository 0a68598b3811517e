#pragma once

#include <array>
#include <vector>

#include "deal_slots.h"
#include "solver/moves.h"
#include "solver/play_move.h"
#include "table/card_grid.h"
#include "table/deal.h"
#include "table/deal_text.h"

namespace ravo::testing {

// A table whose search runs long: seed 2634 of the game's own draw, 43 moves
// of the solver's winning line, then 4 that lose it. Proving it lost takes
// about 7.9 million positions (some 30 s here), so a hint or a verdict
// asked on it runs on to the hint's limits. Found among random games by
// positions searched; kept as the deal text and the clicks, so that it stays
// the same whatever the draw becomes.
inline constexpr const char* kLongSearchDeal =
    " 37, 6, 47, 9, 25, 43, 24, 40, 21, 30, 3, 45, 29, 17, 26, 4, 11, 1, 22, 27, 2, 48, 38, 46, 28, 10, 31, 33, 20, "
    "39, 41, 36, 15, 14, 42, 19, 18, 7, 13, 16, 8, 34, 35, 12, 23, 5, 44, 32";

struct PinnedMove {
    int row, col;            // the card selected
    int toRow, toCol, place; // onto a card, or to a place when `place` is not 0
};

inline constexpr std::array<PinnedMove, 47> kLongSearchMoves{{
    {1, 9, 1, 10, 0},  {2, 6, 2, 7, 0},   {3, 3, 3, 4, 0},   {3, 7, 3, 6, 0},   {3, 8, 3, 7, 0},   {2, 12, 0, 0, 9},
    {1, 2, 1, 1, 0},   {3, 9, 3, 8, 0},   {1, 9, 0, 0, 8},   {1, 10, 1, 11, 0}, {2, 6, 0, 0, 8},   {2, 7, 2, 8, 0},
    {2, 11, 2, 10, 0}, {1, 4, 1, 5, 0},   {2, 6, 0, 0, 8},   {4, 10, 4, 9, 0},  {1, 9, 1, 8, 0},   {2, 2, 2, 1, 0},
    {3, 2, 3, 1, 0},   {3, 3, 3, 2, 0},   {2, 8, 2, 9, 0},   {2, 11, 0, 0, 8},  {1, 12, 1, 11, 0}, {2, 5, 2, 6, 0},
    {4, 11, 4, 10, 0}, {2, 5, 0, 0, 1},   {2, 9, 2, 10, 0},  {2, 4, 2, 5, 0},   {1, 4, 0, 0, 1},   {1, 5, 0, 0, 6},
    {2, 4, 0, 0, 1},   {1, 4, 0, 0, 8},   {1, 12, 0, 0, 6},  {1, 6, 1, 5, 0},   {1, 8, 0, 0, 5},   {1, 6, 0, 0, 6},
    {2, 11, 0, 0, 8},  {1, 4, 0, 0, 1},   {1, 12, 0, 0, 6},  {1, 6, 0, 0, 5},   {3, 9, 0, 0, 1},   {3, 12, 3, 13, 0},
    {1, 7, 1, 8, 0},   {4, 12, 4, 11, 0}, {4, 13, 4, 12, 0}, {3, 5, 3, 6, 0},   {2, 13, 2, 12, 0},
}};

inline std::vector<solver::Move> longSearchMoves()
{
    std::vector<solver::Move> moves;
    for (const PinnedMove& m : kLongSearchMoves)
        moves.push_back({CardId{m.row, m.col},
                         m.place != 0 ? Hit::onPlace(m.place) : Hit::onCard(CardId{m.toRow, m.toCol})});
    return moves;
}

// The deal's slots in deal order, as a scripted draw gives them.
inline std::vector<int> longSearchSlots()
{
    return slotsOf(parseDealText(kLongSearchDeal).deck);
}

// The table itself, played through the click handlers; `refused` counts the
// moves they did not take (none, unless the rules have changed).
inline TableModel longSearchTable(int* refused = nullptr)
{
    TableModel table = dealtTable(parseDealText(kLongSearchDeal).deck);
    for (const solver::Move& move : longSearchMoves())
        if (!solver::playMove(table, move).moved && refused) ++*refused;
    return table;
}

}  // namespace ravo::testing
