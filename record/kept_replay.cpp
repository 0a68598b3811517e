/*
 * Rebuilds a game by laying its recorded deal out on a copy of the caller's table, then feeding
 * the steps in order through the click handler or the undo history. The first step without effect
 * ends the replay, and the partly rebuilt state is dropped.
 */
#include "record/kept_replay.h"

#include "play/table_click.h"
#include "table/deal.h"
#include "table/deal_text.h"

namespace ravo::record {

namespace {

ReplayOutcome refused(ReplayError error, std::size_t step) { return {std::nullopt, error, static_cast<int>(step)}; }

}  // namespace

ReplayOutcome replayKeptGame(const KeptGame& game, const TableModel& base)
{
    const ParsedDeal parsed = parseDealText(game.summary.deal.dealText);
    if (!parsed.ok()) return refused(ReplayError::BadDeal, 0);

    // As New game lays a deal out: the dealt cards unframed and on their
    // slots; the text kept as it was recorded, as a loaded layout keeps it.
    Replayed r{base, History{}};
    // An alias into r, so the final move of r carries these changes out.
    TableModel& table = r.table;
    forEachDealtCard([&](CardId card) { table.framed[card] = false; });
    layOutDeck(table, parsed.deck);
    table.dealText = game.summary.deal.dealText;
    r.history.begin(table);

    for (std::size_t k = 0; k < game.steps.size(); ++k) {
        const Step& step = game.steps[k];
        switch (step.kind) {
        case Step::Kind::Move: {
            onTableClick(table, step.first);
            // Without a selected card the second click could not complete this move. A failure at
            // k = 0 reports step 1, keeping 0 for a bad deal.
            if (table.selState != kCardSelected) return refused(ReplayError::RefusedMove, k + 1);
            const Outcome second = onTableClick(table, step.second);
            if (!second.moved) return refused(ReplayError::RefusedMove, k + 1);
            // Recorded only after the move succeeded, so later Undo steps find it.
            r.history.record(table, second.won);
            break;
        }
        case Step::Kind::Undo:
            if (!r.history.undo(table).moved) return refused(ReplayError::NothingToUndo, k + 1);
            break;
        case Step::Kind::Redo:
            if (!r.history.redo(table).moved) return refused(ReplayError::NothingToRedo, k + 1);
            break;
        }
    }
    return {std::move(r), ReplayError::None, 0};
}

}  // namespace ravo::record
