#include <gtest/gtest.h>

#include "solver_fixture.h"

#include "play/history.h"
#include "solver/kept_verdict.h"

namespace ravo::solver {
namespace {

// Each verdict comes back as it was kept, for its own table only; a stop,
// which found nothing, leaves the table unjudged.
TEST(KeptVerdict, EachTableKeepsItsOwnVerdictAndAStopKeepsNothing)
{
    TableModel table = dealtTable(seededDeck(1));
    History history;
    EXPECT_EQ(keptVerdict(history), std::nullopt);
    history.begin(table);
    EXPECT_EQ(keptVerdict(history), std::nullopt);
    for (Verdict verdict : {Verdict::Won, Verdict::Lost, Verdict::Undecided}) {
        keepVerdict(history, verdict);
        EXPECT_EQ(keptVerdict(history), verdict);
    }
    std::vector<Successor> moves;
    generateMoves(positionOf(table), moves);
    ASSERT_FALSE(moves.empty());
    playMove(table, moves.front().move);
    history.record(table, false);
    keepVerdict(history, Verdict::Stopped);
    EXPECT_EQ(keptVerdict(history), std::nullopt);
    keepVerdict(history, Verdict::Lost);
    history.undo(table);
    EXPECT_EQ(keptVerdict(history), Verdict::Undecided);
    history.redo(table);
    EXPECT_EQ(keptVerdict(history), Verdict::Lost);
}

}  // namespace
}  // namespace ravo::solver
