// For the real-window test of sending home: the clicks of the moves that
// put every card that can go home there, in order, from the deal in
// save1.txt, each as "x y" in table pixels. Exit status 1 when fewer than
// two cards can go home on that deal.
#include <iostream>
#include <optional>

#include "solver/play_move.h"
#include "solver/send_home.h"
#include "save1_deal.h"
#include "table/deal.h"
#include "targets/click_points.h"

using namespace ravo;
using namespace ravo::solver;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: home_line save1.txt\n";
        return 2;
    }
    const std::optional<CardGrid<std::int16_t>> deck = save1Deal(argv[1]);
    if (!deck) return 2;
    TableModel table = dealtTable(*deck);
    const std::vector<Move> home = sendHomeLine(positionOf(table));
    if (home.size() < 2) return 1;
    for (const Move& move : home) {
        for (const Hit& hit : {Hit::onCard(move.first), move.second}) {
            const std::optional<ClickPoint> p = pointReaching(table, hit);
            if (!p) return 2;
            std::cout << p->x / geo::kTwipsPerPixel << ' ' << p->y / geo::kTwipsPerPixel << '\n';
        }
        if (!playMove(table, move).moved) return 2;
    }
    return 0;
}
