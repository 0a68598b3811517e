/*
 * Plays a list of moves on a freshly dealt table and notes for each where to click, its wording,
 * the cards it shifted and whether it was accepted. The order matters, as each move is worded and
 * measured on the table left by the one before.
 */
#include "tools/replay.h"

#include "solver/play_move.h"
#include "table/deal.h"

namespace ravo::solver {

std::vector<PlayedMove> replayMoves(const CardGrid<std::int16_t>& deck, const std::vector<Move>& moves,
                                    Language language)
{
    TableModel table = dealtTable(deck);
    std::vector<PlayedMove> played;
    for (const Move& move : moves) {
        PlayedMove step;
        step.move = move;
        const Position before = positionOf(table);
        step.words = moveWords(move, before, language);
        // Selecting only frames a card, so both points can be found beforehand.
        const std::optional<ClickPoint> first = pointReaching(table, Hit::onCard(move.first));
        const std::optional<ClickPoint> second = pointReaching(table, move.second);
        const Outcome outcome = playMove(table, move);
        const Position after = positionOf(table);
        for (int i = 0; i < kCards; ++i)
            if (after.spot[i] != before.spot[i]) ++step.cards;
        step.accepted = first.has_value() && second.has_value() && outcome.moved;
        step.won = outcome.won;
        if (first) step.firstAt = *first;
        if (second) step.secondAt = *second;
        played.push_back(step);
        // The refused step stays in the list as its last; moves after it would meet a table they
        // were not meant for.
        if (!step.accepted) break;
    }
    return played;
}

}  // namespace ravo::solver
