// Turns the solver's answer for a deal into what a player without a mouse
// does to play it.
//
//   ravo_play_route keys SAVE1.TXT SECONDS
//     for each move, the arrows that take the ring to the card, Space, the
//     arrows to its destination, Space; the ring followed through every move
//     as the window follows it. One line of xdotool key names per move.
//   ravo_play_route names SAVE1.TXT SECONDS
//     the names a screen reader finds for each click's target, one a line,
//     in Russian.
// Exit 0 when the solver wins the deal, 1 when it cannot be won, 3 when
// the time ran out first, 2 when the deal cannot be read.
#include <fstream>
#include <iostream>
#include <string>

#include "play/table_click.h"
#include "solver/search.h"
#include "table/deal.h"
#include "table/deal_text.h"
#include "targets/focus_order.h"
#include "texts/access_words.h"

using namespace ravo;

namespace {
const char* keyName(FocusMove move)
{
    switch (move) {
    case FocusMove::Left: return "Left";
    case FocusMove::Right: return "Right";
    case FocusMove::Up: return "Up";
    case FocusMove::Down: return "Down";
    case FocusMove::Home: return "Home";
    case FocusMove::End: return "End";
    }
    return "";
}
}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "keys" && mode != "names") {
        std::cerr << "usage: ravo_play_route keys|names SAVE1.TXT SECONDS\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::string line;
    std::getline(in, line);
    const ParsedDeal deal = parseDealText(line);
    if (!deal.ok()) {
        std::cerr << "not a deal: " << line << "\n";
        return 2;
    }
    solver::Limits limits;
    limits.maxSeconds = std::stod(argv[3]);
    const solver::SolveResult result = solver::solve(solver::positionOfDeck(deal.deck), limits);
    if (result.verdict == solver::Verdict::Lost) return 1;
    if (result.verdict == solver::Verdict::Undecided) return 3;

    TableModel table = dealtTable(deal.deck);
    // A new deal puts the ring on the first target; the first key only shows it.
    Hit ring = focusRows(table).front().front().hit;
    bool first = true;
    for (const solver::Move& move : result.moves) {
        std::string keys = first ? "Home" : "";
        first = false;
        for (const Hit& aim : {Hit::onCard(move.first), move.second}) {
            const FocusRows rows = focusRows(table);
            const FocusTarget* target = findTarget(rows, aim);
            if (!target) {
                std::cerr << "the solver's click reaches nothing the ring can mark\n";
                return 2;
            }
            if (mode == "names") std::cout << targetWords(table, *target, Language::Russian) << "\n";
            for (FocusMove step : focusRoute(rows, ring, aim)) keys.append(keys.empty() ? "" : " ").append(keyName(step));
            keys.append(keys.empty() ? "" : " ").append("space");
            const int left = target->left, top = target->top;
            onTableClick(table, aim);
            ring = focusKept(focusRows(table), aim, left, top);
        }
        if (mode == "keys") std::cout << keys << "\n";
    }
    return 0;
}
