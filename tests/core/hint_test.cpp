#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "case_name.h"
#include "solver_fixture.h"

#include "play/history.h"
#include "solver/hint.h"
#include "solver/kept_verdict.h"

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

using ravo::testing::PrintTo;

struct KeptCase {
    const char* name;
    const char* notes;  // the kept verdict of each table from the deal on: W, L, U (undecided) or - (none)
    HintKind kind;
    std::size_t movesBack;
};

// The verdicts the mark kept are answers: under a limit of one position,
// far too little to decide any of these tables, the look back still finds
// the last table kept as winnable, and searches only tables kept as
// undecided or not judged at all (which that limit cannot decide).
const KeptCase kKeptCases[] = {
    {"lookups_alone", "WLLLL", HintKind::GoBack, 4},
    {"the_latest_winnable", "WWWLL", HintKind::GoBack, 2},
    {"lost_since_the_deal", "LLLLL", HintKind::LostFromDeal, 0},
    {"an_unjudged_table_is_searched", "W-LLL", HintKind::Undecided, 0},
    {"an_undecided_one_too", "WULLL", HintKind::Undecided, 0},
    {"the_table_itself_unjudged", "WLLL-", HintKind::Undecided, 0},
    {"a_winnable_table_needs_its_line", "WWWWW", HintKind::Undecided, 0},
};

class KeptVerdicts : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptVerdicts, AreLookedUpNotSearched)
{
    const KeptCase& c = GetParam();
    const Limits onePosition{1, 0};
    TableModel table = dealtTable(seededDeck(5));
    History history;
    history.begin(table);
    std::vector<Successor> moves;
    auto keep = [&](std::size_t index) {
        switch (c.notes[index]) {
        case 'W': keepVerdict(history, Verdict::Won); break;
        case 'L': keepVerdict(history, Verdict::Lost); break;
        case 'U': keepVerdict(history, Verdict::Undecided); break;
        default: break;
        }
        ASSERT_EQ(solve(positionOf(table), onePosition).verdict, Verdict::Undecided) << "table " << index;
    };
    keep(0);
    for (std::size_t k = 1; c.notes[k] != '\0'; ++k) {
        generateMoves(positionOf(table), moves);
        ASSERT_FALSE(moves.empty());
        playMove(table, moves.back().move);
        history.record(table, false);
        keep(k);
    }
    const Hint hint = findHint(table, history, onePosition);
    EXPECT_EQ(hint.kind, c.kind);
    EXPECT_EQ(hint.movesBack, c.movesBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptVerdicts, ::testing::ValuesIn(kKeptCases), ravo::testing::CaseName());

// With the verdicts kept as the mark keeps them, every hint of played games
// is the one a search of every table gives.
TEST(Hint, KeptVerdictsGiveTheHintsOfTheSearch)
{
    std::mt19937_64 chance(31);
    int wentBack = 0, ledOn = 0;
    for (std::uint64_t seed = 1; seed <= 60 && !HasFailure(); ++seed) {
        TableModel table = dealtTable(seededDeck(seed));
        History plain = startedAt(table);
        History kept = startedAt(table);
        auto keep = [&] {
            const SolveResult r = solve(positionOf(table), kTestLimits);
            keepVerdict(kept, r.verdict, r.moves);
        };
        keep();
        std::vector<Successor> moves;
        // Short games mostly stop on a winnable table, whose hint is then the
        // kept line; long ones on a lost table, which looks back.
        const int played = seed % 2 == 0 ? 40 : static_cast<int>(chance() % 6);
        for (int k = 0; k < played; ++k) {
            generateMoves(positionOf(table), moves);
            if (moves.empty()) break;
            playMove(table, moves[chance() % moves.size()].move);
            plain.record(table, false);
            kept.record(table, false);
            keep();
        }
        const Hint searched = findHint(table, plain, kTestLimits);
        const Hint looked = findHint(table, kept, kTestLimits);
        ASSERT_EQ(looked.kind, searched.kind) << "seed " << seed;
        EXPECT_EQ(looked.movesBack, searched.movesBack) << "seed " << seed;
        EXPECT_EQ(looked.move, searched.move) << "seed " << seed;
        EXPECT_EQ(looked.line, searched.line) << "seed " << seed;
        wentBack += searched.kind == HintKind::GoBack;
        ledOn += searched.kind == HintKind::Move;
    }
    EXPECT_GT(wentBack, 5);
    EXPECT_GT(ledOn, 5);
}

// A line kept with a winnable table is the hint on that table, under a
// limit far too small to find it; kept with another table, it is not.
TEST(Hint, AKeptLineIsTheHintOfItsOwnTableAlone)
{
    const Limits onePosition{1, 0};
    int tried = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        TableModel table = dealtTable(seededDeck(seed));
        const SolveResult r = solve(positionOf(table), kTestLimits);
        if (r.verdict != Verdict::Won) continue;
        ++tried;
        History history = startedAt(table);
        keepVerdict(history, Verdict::Won, r.moves);
        ASSERT_EQ(keptLineAt(history, 0), r.moves) << "seed " << seed;
        const Hint hint = findHint(table, history, onePosition);
        ASSERT_EQ(hint.kind, HintKind::Move) << "seed " << seed;
        EXPECT_EQ(hint.move, r.moves.front());
        EXPECT_EQ(hint.line, r.moves);

        TableModel other = table;
        playMove(other, r.moves.front());
        EXPECT_EQ(findHint(other, history, onePosition).kind, HintKind::Undecided) << "seed " << seed;
        // A verdict kept again without a line drops the old one.
        keepVerdict(history, Verdict::Won);
        EXPECT_TRUE(keptLineAt(history, 0).empty());
        EXPECT_EQ(findHint(table, history, onePosition).kind, HintKind::Undecided) << "seed " << seed;
    }
    EXPECT_GT(tried, 3);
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
