/*
 * Plays seeded random games, keeps a copy of the table after each move beside the History that
 * recorded it, and checks that undo and redo bring back exactly those copies. A History is begun
 * with the dealt table and then given each later table once its move has been made, so its count
 * of moves is also the index of the matching copy. Undo and redo write into the caller's table and
 * answer whether they moved. The later tests cover what a new move or a new deal discards, the
 * note kept with each table, and the winning move.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "solver_fixture.h"

#include "play/history.h"
#include "play/table_click.h"


namespace ravo {
namespace {

using solver::generateMoves;
using solver::playMove;
using solver::positionOf;
using solver::Successor;

// A game of random legal moves from a seeded deal, every table kept.
struct PlayedGame {
    std::vector<TableModel> tables;  // [0] as dealt, [k] after move k
    History history;
};

// The game ends early when no legal move is left, so tables holds at most maxMoves + 1 entries and
// may hold fewer. Tests that index into it check its size first or work from it.
PlayedGame playRandomly(std::uint64_t seed, int maxMoves)
{
    std::mt19937_64 chance(seed);
    PlayedGame game;
    TableModel table = dealtTable(seededDeck(seed));
    game.tables.push_back(table);
    game.history.begin(table);
    std::vector<Successor> moves;
    for (int k = 0; k < maxMoves; ++k) {
        generateMoves(positionOf(table), moves);
        if (moves.empty()) break;
        const Outcome done = playMove(table, moves[chance() % moves.size()].move);
        // An ASSERT here would not compile, since it returns without a value and this function
        // returns a PlayedGame. The failure is only noted and play goes on; the loops over seeds
        // stop on HasFailure().
        if (!done.moved) ADD_FAILURE() << "seed " << seed << ": a listed move was refused";
        // Recording comes after playMove because the history is given the table as the move left
        // it, which keeps its count in step with the index in tables.
        game.history.record(table, done.won);
        game.tables.push_back(table);
    }
    return game;
}

// Leaves a card framed and waiting, so that undo and redo have a selection
// to drop.
void selectSomething(TableModel& table)
{
    std::vector<Successor> moves;
    generateMoves(positionOf(table), moves);
    if (!moves.empty()) onTableClick(table, Hit::onCard(moves.front().move.first));
}

TEST(History, UndoingEveryMoveAndRedoingThemGivesBackEachTableExactly)
{
    for (std::uint64_t seed = 1; seed <= 150 && !HasFailure(); ++seed) {
        PlayedGame game = playRandomly(seed, 60);
        TableModel table = game.tables.back();
        // The deal takes index 0, so the number of moves is one less than the number of tables: 61
        // tables mean 60 moves.
        const std::size_t n = game.tables.size() - 1;
        ASSERT_EQ(game.history.movesMade(), n);
        for (std::size_t k = n; k > 0; --k) {
            selectSomething(table);
            ASSERT_TRUE(game.history.undo(table).moved) << "seed " << seed;
            ASSERT_EQ(table, game.tables[k - 1]) << "seed " << seed << " after undoing move " << k;
        }
        // Back at the deal, a further undo must answer that nothing moved and leave the table as
        // it is.
        EXPECT_FALSE(game.history.canUndo());
        EXPECT_FALSE(game.history.undo(table).moved);
        EXPECT_EQ(table, game.tables.front());
        for (std::size_t k = 1; k <= n; ++k) {
            selectSomething(table);
            ASSERT_TRUE(game.history.redo(table).moved) << "seed " << seed;
            ASSERT_EQ(table, game.tables[k]) << "seed " << seed << " after redoing move " << k;
        }
        EXPECT_FALSE(game.history.canRedo());
        EXPECT_FALSE(game.history.redo(table).moved);
    }
}

TEST(History, RandomStepsBackAndForthAlwaysLandOnTheTableOfThatMove)
{
    std::mt19937_64 chance(99);
    for (std::uint64_t seed = 200; seed <= 260 && !HasFailure(); ++seed) {
        PlayedGame game = playRandomly(seed, 40);
        TableModel table = game.tables.back();
        std::size_t at = game.tables.size() - 1;
        for (int step = 0; step < 200; ++step) {
            if (chance() % 2 == 0) {
                const std::size_t steps = chance() % 4;
                // An undo of several steps is all or nothing. With at = 2, a request for 3 steps
                // is refused and the table stays at 2 instead of stopping at the deal; a request
                // for 0 steps is refused too.
                const bool possible = steps != 0 && steps <= at;
                ASSERT_EQ(game.history.undo(table, steps).moved, possible);
                if (possible) at -= steps;
            } else {
                const bool possible = at + 1 < game.tables.size();
                ASSERT_EQ(game.history.redo(table).moved, possible);
                if (possible) ++at;
            }
            ASSERT_EQ(game.history.movesMade(), at);
            ASSERT_EQ(table, game.tables[at]) << "seed " << seed << " step " << step;
        }
    }
}

TEST(History, ANewMoveDropsWhatWasUndone)
{
    PlayedGame game = playRandomly(7, 10);
    // Undoing three moves needs at least four tables, and so does the index size() - 4 used
    // further down.
    ASSERT_GE(game.tables.size(), 4u);
    TableModel table = game.tables.back();
    game.history.undo(table, 3);
    ASSERT_TRUE(game.history.canRedo());

    std::vector<Successor> moves;
    generateMoves(positionOf(table), moves);
    ASSERT_FALSE(moves.empty());
    // Another move than the one undone, so that the redo list cannot come back by chance.
    const TableModel redoWouldGive = game.tables[game.tables.size() - 3];
    // The first move is the fallback if each successor equals the undone one; otherwise the loop
    // leaves the last one that differs.
    const Successor* other = &moves.front();
    for (const Successor& s : moves)
        if (!(s.after == positionOf(redoWouldGive))) other = &s;
    playMove(table, other->move);
    game.history.record(table, false);

    EXPECT_FALSE(game.history.canRedo());
    // With 11 tables the undo goes from table 10 to table 7, and the new move makes 8 moves, which
    // is 11 - 3. The next undo must then give table 7, which is 11 - 4.
    EXPECT_EQ(game.history.movesMade(), game.tables.size() - 3);
    const TableModel latest = table;
    EXPECT_TRUE(game.history.undo(table).moved);
    EXPECT_EQ(table, game.tables[game.tables.size() - 4]);
    EXPECT_TRUE(game.history.redo(table).moved);
    EXPECT_EQ(table, latest);
}

TEST(History, ANewStartForgetsTheGameBefore)
{
    PlayedGame game = playRandomly(11, 8);
    TableModel table = dealtTable(seededDeck(12));
    // The history still holds the moves of the other game here, so begin has to drop them and not
    // add to them.
    game.history.begin(table);
    EXPECT_FALSE(game.history.canUndo());
    EXPECT_FALSE(game.history.canRedo());
    EXPECT_EQ(game.history.movesMade(), 0u);
    EXPECT_FALSE(game.history.undo(table).moved);
    EXPECT_EQ(table, dealtTable(seededDeck(12)));

    // Before any deal there is nothing to record or undo.
    History none;
    // A record without a begin is ignored; it does not count as the start of a game.
    none.record(table, false);
    EXPECT_FALSE(none.started());
    EXPECT_FALSE(none.undo(table).moved);
}

TEST(History, UndoToTheDealEndsTheSelectionThatADealLeftUnframed)
{
    // A deal made while a card waits keeps selState 2 without its frame.
    TableModel table = dealtTable(seededDeck(3));
    selectSomething(table);
    ASSERT_EQ(table.selState, kCardSelected);
    table.framed.fill(false);
    History history;
    history.begin(table);
    std::vector<Successor> moves;
    dropSelection(table);
    generateMoves(positionOf(table), moves);
    ASSERT_FALSE(moves.empty());
    playMove(table, moves.front().move);
    history.record(table, false);

    history.undo(table);
    EXPECT_EQ(table.selState, kNothingSelected);
    // The selection is cleared by hand in the expected table, so the comparison asks that undo
    // changes nothing else of the deal.
    TableModel expected = history.table(0);
    expected.selState = kNothingSelected;
    EXPECT_EQ(table, expected);
}

// A note is what a layer above learnt of a table (the solver's verdict):
// stepping back or forth brings it back with its table, a new move or deal
// starts without one.
TEST(History, EachTablesNoteComesBackWithItAndANewTableHasNone)
{
    PlayedGame game = playRandomly(5, 6);
    // The table numbers below are fixed, so this seed has to give all six moves.
    ASSERT_EQ(game.tables.size(), 7u);
    TableModel table = game.tables.back();
    History& history = game.history;
    EXPECT_EQ(history.note(), 0);
    auto wordsOf = [](std::size_t k) { return std::vector<std::uint16_t>{static_cast<std::uint16_t>(k), 700}; };
    // A note goes to the table on show, so it is set before each step back: table 6 gets 16 with
    // words {6, 700}, and so on down to table 1 with 11. The loop ends at the deal, which then
    // gets 10 and no words.
    for (std::size_t k = 6; k > 0; --k) {
        history.setNote(static_cast<std::uint8_t>(10 + k), wordsOf(k));
        history.undo(table);
    }
    history.setNote(10);
    history.redo(table);
    EXPECT_EQ(history.note(), 11);
    EXPECT_EQ(history.noteWordsAt(history.movesMade()), wordsOf(1));
    EXPECT_TRUE(history.noteWordsAt(0).empty());
    history.undo(table, 1);
    EXPECT_EQ(history.note(), 10);
    // The deal is on show again, so three steps forward reach table 3 and its note 13, and three
    // more reach table 6 with 16.
    history.redo(table);
    history.redo(table);
    history.redo(table);
    EXPECT_EQ(history.note(), 13);
    history.redo(table);
    history.redo(table);
    history.redo(table);
    EXPECT_EQ(history.note(), 16);

    // A new move from table 3 drops tables 4 to 6 with their notes.
    history.undo(table, 3);
    std::vector<Successor> moves;
    generateMoves(positionOf(table), moves);
    ASSERT_FALSE(moves.empty());
    playMove(table, moves.back().move);
    history.record(table, false);
    EXPECT_EQ(history.note(), 0);
    EXPECT_TRUE(history.noteWordsAt(history.movesMade()).empty());
    history.undo(table);
    EXPECT_EQ(history.note(), 13);
    EXPECT_EQ(history.noteWordsAt(history.movesMade()), wordsOf(3));
    // Setting the same number again without words must still clear the words {3, 700} stored
    // before.
    history.setNote(13);
    EXPECT_TRUE(history.noteWordsAt(history.movesMade()).empty());

    history.begin(table);
    EXPECT_EQ(history.note(), 0);
    History none;
    // Without a begun game there is no table to hold a note, so it is dropped.
    none.setNote(1);
    EXPECT_EQ(none.note(), 0);
}

TEST(History, RedoingTheWinningMoveSaysTheGameIsWonAgain)
{
    // Looks for the first seed that the solver wins within the test limits, checks that one and
    // returns. Running out of seeds is a failure, so the test cannot pass without having checked a
    // win.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const solver::SolveResult line =
            solver::solve(solver::positionOfDeck(seededDeck(seed)), solver::testing::kTestLimits);
        if (line.verdict != solver::Verdict::Won) continue;
        TableModel table = dealtTable(seededDeck(seed));
        History history;
        history.begin(table);
        bool won = false;
        for (const solver::Move& move : line.moves) {
            const Outcome done = playMove(table, move);
            history.record(table, done.won);
            won = done.won;
        }
        ASSERT_TRUE(won) << "seed " << seed;
        const TableModel finished = table;
        // Two steps back, so that the first redo replays a move that does not win and the second
        // the one that does: the answer has to belong to the move redone.
        history.undo(table, 2);
        EXPECT_FALSE(history.redo(table).won);
        const Outcome again = history.redo(table);
        EXPECT_TRUE(again.moved);
        EXPECT_TRUE(again.won);
        EXPECT_EQ(table, finished);
        return;
    }
    FAIL() << "no seeded deal could be won";
}

}  // namespace
}  // namespace ravo
