#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "long_search.h"
#include "solver_fixture.h"

#include "play/history.h"
#include "solver/hint.h"
#include "solver/position.h"

namespace ravo::solver {
namespace {

using ravo::testing::longSearchTable;

// A stop flag that another thread sets a moment after it is made.
struct StopSoon {
    std::atomic<bool> stop{false};
    std::thread setter{[this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    }};
    ~StopSoon() { setter.join(); }
};

Position dealOf(std::uint64_t seed) { return positionOfDeck(seededDeck(seed)); }

// A seed whose deal the search finds won, and one it finds lost.
std::uint64_t firstSeedWith(Verdict verdict)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed)
        if (solve(dealOf(seed), testing::kTestLimits).verdict == verdict) return seed;
    ADD_FAILURE() << "no seed below 200 gives that verdict";
    return 1;
}

TEST(SearchStop, TheLongTableIsReachedByItsClicksAndSearchesLong)
{
    int refused = 0;
    const Position table = positionOf(longSearchTable(&refused));
    EXPECT_EQ(refused, 0);
    // Undecided where every deal is decided: the tests below rely on it
    // to outlast their stops.
    EXPECT_EQ(solve(table, testing::kTestLimits).verdict, Verdict::Undecided);
}

// A stop asked before the search begins is a stop, whatever the search
// would have found: won, lost, or a table already won.
TEST(SearchStop, AStopAskedBeforeTheStartIsStoppedNotAVerdict)
{
    const std::uint64_t won = firstSeedWith(Verdict::Won);
    TableModel finished = dealtTable(seededDeck(won));
    for (const Move& move : solve(dealOf(won), testing::kTestLimits).moves) playMove(finished, move);
    ASSERT_TRUE(positionOf(finished).won());
    std::atomic<bool> stop{true};
    for (const Position& start : {dealOf(won), dealOf(firstSeedWith(Verdict::Lost)), positionOf(finished)}) {
        const SolveResult r = solve(start, withStop(testing::kTestLimits, stop));
        EXPECT_EQ(r.verdict, Verdict::Stopped);
        EXPECT_TRUE(r.moves.empty());
        EXPECT_EQ(r.nodes, 0u);
    }
}

// Stopped from another thread in the middle of a search that would take
// millions of positions: it ends as stopped, neither won nor lost.
TEST(SearchStop, AStopFromAnotherThreadEndsALongSearch)
{
    const Position table = positionOf(longSearchTable());
    StopSoon soon;
    const SolveResult r = solve(table, withStop(Limits{}, soon.stop));
    EXPECT_EQ(r.verdict, Verdict::Stopped);
    EXPECT_GT(r.nodes, 0u);
    EXPECT_TRUE(r.moves.empty());
}

// What a stopped search met proves nothing lost.
TEST(SearchStop, AStoppedSearchAddsNothingToThePositionsProvedLost)
{
    const Position lostDeal = dealOf(firstSeedWith(Verdict::Lost));
    SeenSet lost;
    ASSERT_EQ(solve(lostDeal, testing::kTestLimits, lost).verdict, Verdict::Lost);
    const std::size_t proved = lost.size();
    StopSoon soon;
    const SolveResult r = solve(positionOf(longSearchTable()), withStop(Limits{}, soon.stop), lost);
    EXPECT_EQ(r.verdict, Verdict::Stopped);
    EXPECT_GT(r.positionsSeen, proved);
    EXPECT_EQ(lost.size(), proved);
}

// A stopped hint says nothing: not "no move", not "lost", not "undecided",
// whether the search of the table itself or the look back was stopped.
TEST(SearchStop, AStoppedHintIsStopped)
{
    const TableModel longTable = longSearchTable();
    History history;
    history.begin(dealtTable(parseDealText(ravo::testing::kLongSearchDeal).deck));
    history.record(longTable, false);
    {
        std::atomic<bool> stop{true};
        EXPECT_EQ(findHint(longTable, history, withStop(kHintLimits, stop)).kind, HintKind::Stopped);
    }
    {
        StopSoon soon;
        HintGuide guide;
        EXPECT_EQ(guide.next(longTable, history, withStop(Limits{}, soon.stop)).kind, HintKind::Stopped);
    }
    // A table lost at once, with the long one a move before it: the look
    // back is what the stop ends.
    const TableModel lost = dealtTable(seededDeck(firstSeedWith(Verdict::Lost)));
    history.record(lost, false);
    StopSoon soon;
    EXPECT_EQ(findHint(lost, history, withStop(Limits{}, soon.stop)).kind, HintKind::Stopped);
}

}  // namespace
}  // namespace ravo::solver
