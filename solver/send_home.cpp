/*
 * Plays a position forward greedily: of the moves that land the clicked card on its foundation it
 * takes the lowest col, then the lowest row, and lists the moves anew until none is left.
 */
#include "solver/send_home.h"

#include <optional>

namespace ravo::solver {

namespace {

bool goesHome(const Position& before, const Successor& s)
{
    const CardIndex i = indexOf(s.move.first);
    const Spot home = foundationSpot(s.move.first.row);
    return before.spot[i] != home && s.after.spot[i] == home;
}

bool comesFirst(CardId a, CardId b) { return a.col != b.col ? a.col < b.col : a.row < b.row; }

}  // namespace

std::vector<Move> sendHomeLine(const Position& start, Position* end)
{
    std::vector<Move> line;
    std::vector<Successor> moves;
    Position p = start;
    for (;;) {
        generateMoves(p, moves);
        const Successor* next = nullptr;
        for (const Successor& s : moves)
            if (goesHome(p, s) && (!next || comesFirst(s.move.first, next->move.first))) next = &s;
        if (!next) break;
        line.push_back(next->move);
        p = next->after;
    }
    if (end) *end = p;
    return line;
}

// A won position answers false, with nothing left to play. Otherwise false means only that this
// one line falls short, not that the position is lost.
bool finishesByItself(const Position& p)
{
    if (p.won()) return false;
    Position end;
    sendHomeLine(p, &end);
    return end.won();
}

}  // namespace ravo::solver
