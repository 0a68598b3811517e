/*
 * Builds mid-game and freshly dealt tables, asks findHint or HintGuide about them, and mostly
 * compares the answer with what solve proves for the same position. A table reaches the hint code
 * together with a History of it: the current table decides between a move and a lost position, and
 * the tables behind it decide how far back a win was still possible. The History must therefore be
 * recorded after each move and before the next hint is asked for. The node limit is the other
 * input, and running out of it has to show as Undecided.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver_fixture.h"

#include "play/history.h"
#include "solver/hint.h"

namespace ravo::solver {
namespace {

// Mid-game tables can take a search several times what a deal takes.
constexpr Limits kTestLimits{kHintLimits.maxNodes, 0};

// The returned history holds this one table and no moves, so a hint for a lost table has nowhere
// to go back to.
History startedAt(const TableModel& table)
{
    History history;
    history.begin(table);
    return history;
}

TEST(Hint, IsAMoveTheClickHandlersCarryOutWheneverTheTableCanBeWon)
{
    int moves = 0;
    int lost = 0;
    testing::forEachPlayedTable(30, 40, 5, [&](const TableModel& table) {
        const Hint hint = findHint(table, startedAt(table), kTestLimits);
        const Verdict truth = solve(positionOf(table), kTestLimits).verdict;
        // Undecided is ruled out first, so that the branches below compare the hint with a proven
        // verdict.
        ASSERT_NE(truth, Verdict::Undecided);
        ASSERT_NE(hint.kind, HintKind::Undecided);
        // A finished table also has the verdict Won but offers no next move, so it is left out
        // here.
        if (truth == Verdict::Won && !positionOf(table).won()) {
            ASSERT_EQ(hint.kind, HintKind::Move);
            TableModel played = table;
            const Outcome done = playMove(played, hint.move);
            ASSERT_TRUE(done.moved);
            // The move keeps the game winnable.
            ASSERT_EQ(solve(positionOf(played), kTestLimits).verdict, Verdict::Won);
            ++moves;
        } else if (truth == Verdict::Lost) {
            // With nothing to go back to, the deal itself is lost.
            ASSERT_EQ(hint.kind, HintKind::LostFromDeal);
            ++lost;
        }
    });
    // These floors keep the test from passing when the generator yields hardly any table of one
    // kind.
    EXPECT_GT(moves, 100);
    EXPECT_GT(lost, 10);
}

TEST(Hint, FollowingTheHintsFromAWinnableTableWinsTheGame)
{
    int games = 0;
    testing::forEachPlayedTable(40, 30, 17, [&](const TableModel& start) {
        if (solve(positionOf(start), kTestLimits).verdict != Verdict::Won || positionOf(start).won()) return;
        // Only the 7th, 14th, 21st and so on are played. With more than 70 counted at the end, at
        // least 10 games have run.
        if (++games % 7 != 0) return;  // a spread of starting tables, not every one
        TableModel table = start;
        History history = startedAt(table);
        HintGuide guide(kTestLimits);
        bool won = false;
        // The bound turns hints that lead round in circles into a failed check on won instead of
        // an endless loop.
        for (int step = 0; step < 400 && !won; ++step) {
            const Hint hint = guide.next(table, history);
            ASSERT_EQ(hint.kind, HintKind::Move) << "step " << step;
            const Outcome done = playMove(table, hint.move);
            ASSERT_TRUE(done.moved) << "step " << step;
            history.record(table, done.won);
            won = done.won;
        }
        EXPECT_TRUE(won);
        EXPECT_EQ(findHint(table, history, kTestLimits).kind, HintKind::Won);
    });
    EXPECT_GT(games, 70);
}

// Random games from winnable deals, played until the table cannot be won.
TEST(Hint, GoingBackLandsOnTheLastTableTheSearchProvesWinnable)
{
    // A fixed seed makes each run pick the same random moves, so a reported deal seed can be
    // replayed.
    std::mt19937_64 chance(23);
    int wentBack = 0;
    for (std::uint64_t seed = 1; seed <= 120 && !HasFailure(); ++seed) {
        const CardGrid<std::int16_t> deck = seededDeck(seed);
        if (solve(positionOfDeck(deck), kTestLimits).verdict != Verdict::Won) continue;
        TableModel table = dealtTable(deck);
        History history = startedAt(table);
        std::vector<Successor> moves;
        for (int k = 0; k < 80; ++k) {
            generateMoves(positionOf(table), moves);
            if (moves.empty()) break;
            playMove(table, moves[chance() % moves.size()].move);
            history.record(table, false);
            if (solve(positionOf(table), kTestLimits).verdict == Verdict::Lost) break;
        }
        const Hint hint = findHint(table, history, kTestLimits);
        // Play can also stop at the 80 move cap or with no proven loss; such games say nothing
        // about going back.
        if (solve(positionOf(table), kTestLimits).verdict != Verdict::Lost) continue;
        ASSERT_EQ(hint.kind, HintKind::GoBack) << "seed " << seed;
        const std::size_t made = history.movesMade();
        // Both counts are unsigned, so this also keeps made - back from wrapping round. With made
        // 12 and movesBack 3, tables 11 and 10 must be lost and table 9 winnable.
        ASSERT_GE(made, hint.movesBack);
        ASSERT_GT(hint.movesBack, 0u);
        for (std::size_t back = 1; back < hint.movesBack; ++back)
            EXPECT_EQ(solve(positionOf(history.table(made - back)), kTestLimits).verdict, Verdict::Lost)
                << "seed " << seed << ", a later table could still be won";
        // undo changes table in place, so the two checks after it look at the table gone back to.
        ASSERT_TRUE(history.undo(table, hint.movesBack).moved);
        EXPECT_EQ(solve(positionOf(table), kTestLimits).verdict, Verdict::Won) << "seed " << seed;
        EXPECT_EQ(findHint(table, history, kTestLimits).kind, HintKind::Move);
        ++wentBack;
    }
    EXPECT_GT(wentBack, 20);
}

TEST(Hint, AtALimitItSaysNothingRatherThanCannotBeWon)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const CardGrid<std::int16_t> deck = seededDeck(seed);
        const SolveResult full = solve(positionOfDeck(deck), kTestLimits);
        if (full.nodes < 50) continue;
        const TableModel table = dealtTable(deck);
        // A search that took 1000 nodes to finish gets 500 here, so it is cut off whichever
        // verdict it was heading for.
        const Hint cut = findHint(table, startedAt(table), Limits{full.nodes / 2, 0});
        EXPECT_EQ(cut.kind, HintKind::Undecided) << "seed " << seed;
    }
}

TEST(Hint, ALostTableWhoseEarlierTablesCannotBeDecidedIsNotCalledHopeless)
{
    // Find a lost deal with a lost table after it, then give the look back
    // too little to decide the deal.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const CardGrid<std::int16_t> deck = seededDeck(seed);
        const SolveResult atDeal = solve(positionOfDeck(deck), kTestLimits);
        if (atDeal.verdict != Verdict::Lost || atDeal.nodes < 1000) continue;
        TableModel table = dealtTable(deck);
        History history = startedAt(table);
        std::vector<Successor> moves;
        generateMoves(positionOf(table), moves);
        if (moves.empty()) continue;
        playMove(table, moves.front().move);
        history.record(table, false);
        const SolveResult after = solve(positionOf(table), kTestLimits);
        // The later table must be cheaper to settle than the deal, or no limit could decide one
        // and not the other.
        if (after.nodes >= atDeal.nodes) continue;
        // With 400 nodes for the later table and 1000 for the deal, the limit is 700: enough to
        // prove the current table lost, too little to prove the same of the deal.
        const Limits between{(after.nodes + atDeal.nodes) / 2, 0};
        EXPECT_EQ(findHint(table, history, between).kind, HintKind::Undecided);
        EXPECT_EQ(findHint(table, history, kTestLimits).kind, HintKind::LostFromDeal);
        return;
    }
    FAIL() << "no lost deal of that size among the seeds";
}

TEST(Hint, ATableOffTheSpotsIsNotJudged)
{
    TableModel table = dealtTable(seededDeck(1));
    // Moving one card to 0, 0 takes it off the layout, and the answer must be Undecided, not a
    // verdict on a position that was misread.
    table.cardLeft(2, 5) = 0;
    table.cardTop(2, 5) = 0;
    EXPECT_EQ(findHint(table, startedAt(table), kTestLimits).kind, HintKind::Undecided);
}

}  // namespace
}  // namespace ravo::solver
