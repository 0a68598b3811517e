// For the real-window test of the hint's offer to go back: from a deal that
// can be won, the clicks of a short winning start and then of one move that
// leaves the table lost, each as "x y" in table pixels, and last the line
// "back N": how many moves back the last winnable table then lies.
// Exit status 1 when this deal offers no such line early on.
#include <iostream>
#include <optional>
#include <vector>

#include "play/history.h"
#include "solver/hint.h"
#include "solver/play_move.h"
#include "save1_deal.h"
#include "table/deal.h"
#include "targets/click_points.h"

using namespace ravo;
using namespace ravo::solver;

namespace {

bool printClicks(const TableModel& table, const Move& move)
{
    TableModel selected = table;
    const std::optional<ClickPoint> first = pointReaching(selected, Hit::onCard(move.first));
    if (!first) return false;
    std::cout << first->x / geo::kTwipsPerPixel << ' ' << first->y / geo::kTwipsPerPixel << '\n';
    const std::optional<ClickPoint> second = pointReaching(selected, move.second);
    if (!second) return false;
    std::cout << second->x / geo::kTwipsPerPixel << ' ' << second->y / geo::kTwipsPerPixel << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: losing_line save1.txt\n";
        return 2;
    }
    const std::optional<CardGrid<std::int16_t>> deck = save1Deal(argv[1]);
    if (!deck) return 2;

    TableModel table = dealtTable(*deck);
    History history;
    history.begin(table);
    const SolveResult winning = solve(positionOf(table), kHintLimits);
    if (winning.verdict != Verdict::Won) return 1;
    std::vector<Successor> moves;
    for (std::size_t k = 0; k < 6 && k < winning.moves.size(); ++k) {
        generateMoves(positionOf(table), moves);
        for (const Successor& s : moves) {
            if (solve(s.after, kHintLimits).verdict != Verdict::Lost) continue;
            if (!printClicks(table, s.move)) return 2;
            playMove(table, s.move);
            history.record(table, false);
            const Hint hint = findHint(table, history);
            if (hint.kind != HintKind::GoBack) return 2;
            std::cout << "back " << hint.movesBack << '\n';
            return 0;
        }
        if (!printClicks(table, winning.moves[k])) return 2;
        playMove(table, winning.moves[k]);
        history.record(table, false);
    }
    return 1;
}
