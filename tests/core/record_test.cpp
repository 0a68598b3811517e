// The record of play in one process: games through the file and back into
// the statistics, the kept game and its replay through the rules, versions,
// reset and where the file lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "play/history.h"
#include "record/kept_replay.h"
#include "record/statistics.h"
#include "record_fixture.h"
#include "scratch_dir.h"
#include "solver/play_move.h"
#include "table/design_layout.h"

namespace ravo::record {

namespace {

namespace fs = std::filesystem;
using ravo::testing::ScratchDir;
using solver::Difficulty;
using solver::Verdict;
using namespace record::testing;

// The seeds of the first deals the solver wins, for games that need moves.
const std::vector<std::uint32_t>& winnableSeeds()
{
    // Solving is slow work to repeat, so the search runs once, on the first call, and every later
    // call gets the same list. The 16 seeds must stay at least as many as the rows of kGames,
    // since playInto takes the seed at the row's own index.
    static const std::vector<std::uint32_t> seeds = [] {
        std::vector<std::uint32_t> found;
        for (std::uint32_t seed = 1; found.size() < 16; ++seed)
            if (solver::solve(solver::positionOfDeck(seededDeck(seed)), solver::testing::kTestLimits).verdict ==
                Verdict::Won)
                found.push_back(seed);
        return found;
    }();
    return seeds;
}

// One game of the table below: played through the record as a window would.
struct PlayedGame {
    const char* name;
    Result result;
    Verdict verdict;
    std::optional<Difficulty> difficulty;
    // When false the deal goes into the record without a number, and must come back as nullopt
    // rather than 0.
    bool numbered;
    int moves;       // moves made
    int undos;       // each followed by the move undone being made again, unless redone
    bool redo;       // the undone moves come back by redo, not by playing them again
    int hints;
    Mover lastMover; // who made the last move
    UtcSeconds lasted;
};

// Started 1000 s apart, so that they end in this order.
const PlayedGame kGames[] = {
    {"won_easy", Result::Won, Verdict::Won, Difficulty::Easy, true, 3, 0, false, 0, Mover::Player, 100},
    {"won_by_demo", Result::WonByDemo, Verdict::Won, Difficulty::Medium, true, 4, 0, false, 0, Mover::Demo, 50},
    {"given_up_winnable", Result::GivenUpWinnable, Verdict::Won, Difficulty::Hard, true, 2, 0, false, 0,
     Mover::Player, 10},
    {"won_after_an_undo", Result::Won, Verdict::Won, Difficulty::Easy, true, 2, 1, false, 0, Mover::Player, 300},
    {"won_loaded_layout", Result::Won, Verdict::Undecided, std::nullopt, false, 5, 0, false, 0, Mover::Player, 40},
    {"won_after_undo_and_redo", Result::Won, Verdict::Won, Difficulty::Medium, true, 4, 2, true, 0, Mover::Player,
     200},
    {"given_up_lost", Result::GivenUpLost, Verdict::Lost, std::nullopt, true, 3, 0, false, 0, Mover::Player, 20},
    {"won_hard", Result::Won, Verdict::Won, Difficulty::Hard, true, 6, 0, false, 0, Mover::Player, 90},
    {"unfinished", Result::Unfinished, Verdict::Won, Difficulty::Easy, true, 2, 0, false, 1, Mover::Player, 30},
    {"in_play", Result::InPlay, Verdict::Won, Difficulty::Hard, true, 1, 0, false, 0, Mover::Player, 0},
    {"won_with_hints", Result::Won, Verdict::Won, Difficulty::Easy, true, 3, 0, false, 2, Mover::Player, 70},
    {"given_up_unknown", Result::GivenUpUnknown, Verdict::Undecided, std::nullopt, true, 1, 0, false, 0,
     Mover::Player, 5},
    {"won_auto_finished", Result::Won, Verdict::Won, Difficulty::Medium, true, 3, 0, false, 0, Mover::AutoFinish,
     45},
    {"won_slowly", Result::Won, Verdict::Won, Difficulty::Hard, true, 4, 0, false, 0, Mover::Player, 400},
};

// Plays kGames[index] into the record; answers its id.
std::int64_t playInto(GameRecord& record, std::size_t index)
{
    const PlayedGame& g = kGames[index];
    const std::uint32_t seed = winnableSeeds()[index];
    const std::vector<Step> line = winningSteps(seed);
    // The line must be at least as long as the game, since moveAt indexes it unchecked. The checks
    // here are EXPECT because gtest's ASSERT returns without a value, which a function answering
    // an id cannot do.
    EXPECT_GE(line.size(), static_cast<std::size_t>(g.moves)) << g.name;
    DealFacts deal = factsOf(seed, g.verdict, g.difficulty);
    if (!g.numbered) deal.number.reset();
    // The longest game lasts 400 s, less than the 1000 s between two starts, so a later row also
    // ends later: row 3 runs from 1003000 to 1003300 and row 4 starts at 1004000.
    const UtcSeconds started = 1'000'000 + 1000 * static_cast<UtcSeconds>(index);
    // Move k of the winning line, counted from 0. Only the last move carries lastMover, so a
    // single step by the demo or the auto-finish has to be enough to mark the whole game.
    auto moveAt = [&](int k) {
        Step s = line[static_cast<std::size_t>(k)];
        if (k == g.moves - 1) s.mover = g.lastMover;
        return s;
    };
    // A game enters the record together with its first move, so a row needs at least one move and
    // the loop below goes on from move 1.
    const std::optional<std::int64_t> id = record.startGame(deal, started, moveAt(0));
    EXPECT_TRUE(id) << record.lastError();
    for (int k = 1; k < g.moves; ++k) EXPECT_TRUE(record.addStep(*id, moveAt(k))) << g.name << record.lastError();
    for (int u = 0; u < g.undos; ++u) EXPECT_TRUE(record.addStep(*id, undoStep())) << g.name << record.lastError();
    // Brings back what was undone, oldest first, so the game ends with g.moves again. With 4 moves
    // and 2 undos, u runs 2, 1: two redos, or, were redo false, the moves 2 and 3 played afresh.
    for (int u = g.undos; u > 0; --u)
        EXPECT_TRUE(record.addStep(*id, g.redo ? redoStep() : moveAt(g.moves - u))) << g.name << record.lastError();
    for (int h = 0; h < g.hints; ++h) EXPECT_TRUE(record.addHint(*id)) << record.lastError();
    // InPlay is the state of a game not yet finished and finish refuses it as a result, so that
    // row is simply left open.
    if (g.result != Result::InPlay) {
        EXPECT_TRUE(record.finish(*id, g.result, started + g.lasted)) << g.name;
    }
    return *id;
}

class RecordedGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        record_ = openRecord(dir_ / kRecordFileName);
        ASSERT_TRUE(record_);
        // ids_ runs parallel to kGames, so the tests can look up a row and its id by the same
        // index.
        for (std::size_t k = 0; k < std::size(kGames); ++k) ids_.push_back(playInto(*record_, k));
    }
    ScratchDir dir_;
    // Declared after dir_ and therefore destroyed before it: the record lets go of its file while
    // the folder object still exists.
    std::unique_ptr<GameRecord> record_;
    std::vector<std::int64_t> ids_;
};

TEST_F(RecordedGames, EachGameComesBackAsItWasPlayed)
{
    // Read by a second record of the file, as the statistics window would.
    const std::unique_ptr<GameRecord> reader = openRecord(dir_ / kRecordFileName);
    ASSERT_TRUE(reader);
    const std::vector<GameSummary> games = reader->games();
    ASSERT_EQ(games.size(), std::size(kGames)) << reader->lastError();
    for (std::size_t k = 0; k < games.size(); ++k) {
        const PlayedGame& g = kGames[k];
        const GameSummary& s = games[k];
        SCOPED_TRACE(g.name);
        EXPECT_EQ(s.id, ids_[k]);
        EXPECT_EQ(s.deal.dealText, formatDealText(seededDeck(winnableSeeds()[k])));
        EXPECT_EQ(s.deal.number, g.numbered ? std::optional<std::uint32_t>(winnableSeeds()[k]) : std::nullopt);
        EXPECT_EQ(s.deal.verdict, g.verdict);
        EXPECT_EQ(s.deal.difficulty, g.difficulty);
        EXPECT_EQ(s.result, g.result);
        EXPECT_EQ(s.started, 1'000'000 + 1000 * static_cast<UtcSeconds>(k));
        // An unfinished game has an end time too, the moment it was left; only the one still in
        // play has none.
        EXPECT_EQ(s.ended, g.result == Result::InPlay ? std::nullopt : std::optional(s.started + g.lasted));
        // Moves standing at the end, not steps stored: 4 moves, 2 undos and 2 redos are eight
        // steps but still 4 moves.
        EXPECT_EQ(s.moves, g.moves);
        EXPECT_EQ(s.undos, g.undos);
        EXPECT_EQ(s.hints, g.hints);
        EXPECT_EQ(s.demoPlayed, g.lastMover == Mover::Demo);
        EXPECT_EQ(s.autoFinishPlayed, g.lastMover == Mover::AutoFinish);
    }
    // recentGames lists the newest first, the other way round from games().
    const std::vector<GameSummary> recent = reader->recentGames(3);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].id, ids_.back());
    EXPECT_EQ(recent[2].id, ids_[ids_.size() - 3]);
}

TEST_F(RecordedGames, StatisticsCountEveryFigure)
{
    const Statistics s = statisticsOf(record_->games());
    // All 14 rows count as played, even the one in play. Eight have the result Won; the demo's win
    // is not among them. Eleven deals have the verdict Won, less the unfinished and the open game
    // makes 9, and the win on the loaded layout is missing from the 7 because its verdict is
    // Undecided.
    EXPECT_EQ(s.all.played, 14);
    EXPECT_EQ(s.all.won, 8);
    EXPECT_EQ(s.all.playedWinnable, 9) << "finished games of winnable deals";
    EXPECT_EQ(s.all.wonWinnable, 7);
    EXPECT_EQ(s.all.fewestMoves, 2) << "three moves, one of them undone";
    // From the loaded layout, which counts here although it belongs to no difficulty.
    EXPECT_EQ(s.all.shortestWin, 40);

    struct Band {
        const char* name;
        Figures expected;
    };
    // The values stand in the order of the checks below. Easy, for example: four games, three won,
    // the unfinished one left out of the winnable, the fewest moves 2 from the game with an undo,
    // and the quickest 70 s from the one with hints. The bands add up to 11 games, not 14, as
    // three rows have no difficulty.
    const Band bands[] = {
        {"easy", {4, 3, 3, 3, 2, 70}},
        {"medium", {3, 2, 3, 2, 3, 45}},
        {"hard", {4, 2, 3, 2, 4, 90}},
    };
    // The band's index is its place in byDifficulty: 0 easy, 1 medium, 2 hard.
    for (std::size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(bands[b].name);
        const Figures& f = s.byDifficulty[b];
        const Figures& e = bands[b].expected;
        EXPECT_EQ(f.played, e.played);
        EXPECT_EQ(f.won, e.won);
        EXPECT_EQ(f.playedWinnable, e.playedWinnable);
        EXPECT_EQ(f.wonWinnable, e.wonWinnable);
        EXPECT_EQ(f.fewestMoves, e.fewestMoves);
        EXPECT_EQ(f.shortestWin, e.shortestWin);
    }

    // W D G W W W L W (unfinished) (in play) W U W W
    EXPECT_EQ(s.bestStreak, 3);
    // The last two rows; the give-up of an undecided deal just before them ended the earlier run.
    EXPECT_EQ(s.currentStreak, 2);
    const std::vector<Result> picture{Result::Won,         Result::WonByDemo, Result::GivenUpWinnable, Result::Won,
                                      Result::Won,         Result::Won,       Result::GivenUpLost,     Result::Won,
                                      Result::Won,         Result::GivenUpUnknown, Result::Won,        Result::Won};
    EXPECT_EQ(s.lastResults, picture);
    // The limit cuts from the old end: the newest three remain, still oldest first.
    EXPECT_EQ(statisticsOf(record_->games(), 3).lastResults,
              (std::vector<Result>{Result::GivenUpUnknown, Result::Won, Result::Won}));
}

// Streaks alone, over results in the order the games ended.
struct StreakCase {
    const char* name;
    std::vector<Result> ended;  // in the order they ended
    int current;
    int best;
};
using ravo::testing::PrintTo;

class Streaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(Streaks, RunOverTheFinishedGamesInTheOrderTheyEnded)
{
    const StreakCase& c = GetParam();
    // Listed in reverse order of starting, so that only the end times order them.
    std::vector<GameSummary> games;
    // With three results the ids are 3, 2, 1 and the starts 100, 99, 98, while the ends are 1000,
    // 1001, 1002. A streak counted by id or by start would therefore run backwards.
    for (std::size_t k = 0; k < c.ended.size(); ++k) {
        GameSummary g;
        g.id = static_cast<std::int64_t>(c.ended.size() - k);
        g.started = 100 - static_cast<UtcSeconds>(k);
        g.result = c.ended[k];
        if (g.result != Result::InPlay) g.ended = 1000 + static_cast<UtcSeconds>(k);
        games.push_back(g);
    }
    // Puts the list into ascending order of id and start, which leaves the end times descending;
    // statisticsOf has to sort by them itself.
    std::reverse(games.begin(), games.end());
    const Statistics s = statisticsOf(games);
    EXPECT_EQ(s.currentStreak, c.current);
    EXPECT_EQ(s.bestStreak, c.best);
}

// Only a win by the player lengthens a streak. A demo win or any give-up sets the current one to 0
// and leaves the best: W W D W gives 1 now and 2 at best. Unfinished and open games are passed
// over, so wins on both sides of them join up.
const StreakCase kStreaks[] = {
    {"none", {}, 0, 0},
    {"wins_only", {Result::Won, Result::Won, Result::Won}, 3, 3},
    {"demo_win_ends_it", {Result::Won, Result::Won, Result::WonByDemo, Result::Won}, 1, 2},
    {"give_ups_end_it",
     {Result::Won, Result::GivenUpLost, Result::Won, Result::Won, Result::GivenUpWinnable, Result::Won,
      Result::GivenUpUnknown},
     0, 2},
    {"unfinished_and_in_play_leave_it",
     {Result::Won, Result::Unfinished, Result::Won, Result::InPlay, Result::Won}, 3, 3},
    {"latest_loss_after_best", {Result::Won, Result::Won, Result::Won, Result::Won, Result::GivenUpLost}, 0, 4},
};
INSTANTIATE_TEST_SUITE_P(Record, Streaks, ::testing::ValuesIn(kStreaks), ravo::testing::CaseName{});

// ---------------------------------------------------------------------------
// The kept game, replayed through the rules.

// The same state: the current table, every table back to the deal, and
// every table a redo can bring back, with what a redo says of the win.
void expectSameHistory(const History& replayed, const History& live)
{
    // Stops here on a difference, so that the loop below asks neither history for a table it does
    // not have.
    ASSERT_EQ(replayed.movesMade(), live.movesMade());
    // The bound is included: table 0 is the deal and table movesMade() the current one, so a game
    // of 3 moves has 4 tables to compare.
    for (std::size_t i = 0; i <= live.movesMade(); ++i) EXPECT_EQ(replayed.table(i), live.table(i)) << "table " << i;
    // Redoing changes a history, so the walk forward is made on copies and the caller's two stay
    // where they were.
    History a = replayed;
    History b = live;
    TableModel ta;
    TableModel tb;
    while (b.canRedo()) {
        ASSERT_TRUE(a.canRedo());
        const Outcome oa = a.redo(ta);
        const Outcome ob = b.redo(tb);
        EXPECT_EQ(oa, ob);
        EXPECT_EQ(ta, tb) << "after a redo to move " << b.movesMade();
    }
    // The replay must not offer more redos than the live game had either.
    EXPECT_FALSE(a.canRedo());
}

// The live game and the replay both start from such a table; otherwise comparing the two whole
// tables at the end would find differences that have nothing to do with the moves.
TableModel openedWindowTable()
{
    TableModel t;
    start(t);
    return t;
}

// A game as the window plays it: the table, its history and the record
// together.
struct LiveGame {
    TableModel table = openedWindowTable();
    History history;
    // Not owned. Once the test has closed the record, only table, history and id may still be
    // used; move, undo and redo would write through a dangling reference.
    GameRecord& record;
    std::int64_t id = 0;

    LiveGame(GameRecord& r, std::uint32_t seed) : record(r)
    {
        // The deal comes before history.begin, which takes the table as it then stands as table 0,
        // the one that undoing leads back to.
        DealRandom random(seed);
        rasklad(table, random);
        history.begin(table);
    }
    void move(const Step& s)
    {
        // The rules come first: a move that does not take place stops here and reaches neither the
        // history nor the record, so the three stay in step.
        const Outcome o = solver::playMove(table, solver::Move{s.first.card, s.second});
        ASSERT_TRUE(o.moved);
        history.record(table, o.won);
        // An id of 0 means that nothing is recorded yet: the first move opens the game in the
        // file, later ones are added to it.
        if (id == 0) {
            // The number is 1 whatever the seed was, so the replay can match the live table only
            // by going by dealText.
            const auto started = record.startGame(DealFacts{table.dealText, 1, Verdict::Won, Difficulty::Easy}, 5, s);
            ASSERT_TRUE(started) << record.lastError();
            id = *started;
        } else {
            ASSERT_TRUE(record.addStep(id, s)) << record.lastError();
        }
    }
    void undo()
    {
        ASSERT_TRUE(history.undo(table).moved);
        ASSERT_TRUE(record.addStep(id, undoStep())) << record.lastError();
    }
    void redo()
    {
        ASSERT_TRUE(history.redo(table).moved);
        ASSERT_TRUE(record.addStep(id, redoStep())) << record.lastError();
    }
};

class KeptGameReplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        record_ = openRecord(file());
        ASSERT_TRUE(record_);
    }
    fs::path file() const { return dir_ / kRecordFileName; }

    // The solver's whole line but the last move, with undos and redos
    // between, the last move undone: then left for the next start.
    void playAndQuit(LiveGame& game, const std::vector<Step>& line)
    {
        // Net of the detour each round adds one move. At k = 2 there are 3 moves; two undos leave
        // 1, the redo makes 2, and playing line[2] again makes 3. That last move is played while a
        // redo is still open, so the replay must also drop the redo at the right step.
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            game.move(line[k]);
            if (k % 5 == 2) {
                game.undo();
                game.undo();
                game.redo();
                game.move(line[k]);
            }
        }
        // Leaves line.size() - 2 moves standing and one that can be redone, so the kept game has
        // to carry a pending redo across the restart.
        game.undo();
        ASSERT_TRUE(record_->finish(game.id, Result::Unfinished, 99));
    }

    ScratchDir dir_;
    std::unique_ptr<GameRecord> record_;
};

TEST_F(KeptGameReplay, GivesTheTableAndHistoryThePlayerLeftAndWinsOnFromThere)
{
    const std::uint32_t seed = winnableSeeds()[3];
    const std::vector<Step> line = winningSteps(seed);
    // With 9 moves or more k reaches at least 7, so the detour in playAndQuit is taken twice, at 2
    // and at 7.
    ASSERT_GT(line.size(), 8u);
    LiveGame live(*record_, seed);
    playAndQuit(live, line);
    // Closes the file as the end of the program would; the next record knows only what was stored.
    record_.reset();

    const std::unique_ptr<GameRecord> next = openRecord(file());
    ASSERT_TRUE(next);
    const std::optional<KeptGame> kept = next->keptGame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->summary.id, live.id);
    EXPECT_EQ(kept->summary.result, Result::Unfinished);
    // One move of the line was never played and one was undone.
    EXPECT_EQ(kept->summary.moves, static_cast<int>(line.size()) - 2);

    const ReplayOutcome out = replayKeptGame(*kept, openedWindowTable());
    ASSERT_EQ(out.error, ReplayError::None) << "step " << out.step;
    ASSERT_TRUE(out.replayed);
    EXPECT_EQ(out.replayed->table, live.table);
    expectSameHistory(out.replayed->history, live.history);

    // Continued: the redo and the last move win, and the record takes them.
    ASSERT_TRUE(next->resumeGame(kept->summary.id)) << next->lastError();
    Replayed r = *out.replayed;
    EXPECT_TRUE(r.history.redo(r.table).moved);
    EXPECT_TRUE(next->addStep(kept->summary.id, redoStep())) << next->lastError();
    const Outcome last = solver::playMove(r.table, solver::Move{line.back().first.card, line.back().second});
    EXPECT_TRUE(last.won);
    EXPECT_TRUE(next->addStep(kept->summary.id, line.back())) << next->lastError();
    EXPECT_TRUE(next->finish(kept->summary.id, Result::Won, 200));
    EXPECT_FALSE(next->keptGame()) << "a won game is not kept";
    // The two missing moves are back, one by redo and one played, so the whole line counts.
    EXPECT_EQ(next->games().back().moves, static_cast<int>(line.size()));
}

// A step of the kept game changed, as a damaged or edited file would
// change it: the replay stops there and names it.
struct TamperCase {
    const char* name;
    // Also the number the replay must report; 0 says that the deal itself was refused, before any
    // step.
    std::size_t step;  // counted from 1; 0 for the deal
    void (*tamper)(KeptGame&, std::size_t index);
    ReplayError error;
};

// All steps before the changed one stay valid, so the replay gets as far as that step. The redo at
// step 5 is refused because a winning line holds no undo, and the move copied into step 6 because
// step 5 has already played it.
const TamperCase kTampers[] = {
    {"repeated_slot_in_the_deal", 0,
     [](KeptGame& g, std::size_t) {
         // The first card takes the second card's slot.
         std::string& text = g.summary.deal.dealText;
         // For a text A,B,C the cut from the first comma to the second is ",B"; put before ",B,C"
         // it gives ",B,B,C", and dropping the leading comma leaves B,B,C: as many entries as
         // before, one slot named twice.
         const std::size_t first = text.find(',');
         const std::size_t second = text.find(',', first + 1);
         text = text.substr(first, second - first) + text.substr(first);
         text.erase(0, 1);
     },
     ReplayError::BadDeal},
    {"words_for_a_deal", 0, [](KeptGame& g, std::size_t) { g.summary.deal.dealText = "not a deal"; },
     ReplayError::BadDeal},
    {"first_click_on_an_ace", 4,
     [](KeptGame& g, std::size_t i) { g.steps[i].first = Hit::onCard(CardId{1, 1}); }, ReplayError::RefusedMove},
    {"first_click_on_nothing", 2, [](KeptGame& g, std::size_t i) { g.steps[i].first = Hit{}; },
     ReplayError::RefusedMove},
    {"second_click_on_its_own_card", 3, [](KeptGame& g, std::size_t i) { g.steps[i].second = g.steps[i].first; },
     ReplayError::RefusedMove},
    {"move_played_twice", 6, [](KeptGame& g, std::size_t i) { g.steps[i] = g.steps[i - 1]; },
     ReplayError::RefusedMove},
    {"undo_before_any_move", 1, [](KeptGame& g, std::size_t i) { g.steps[i] = undoStep(); },
     ReplayError::NothingToUndo},
    {"redo_with_nothing_undone", 5, [](KeptGame& g, std::size_t i) { g.steps[i] = redoStep(); },
     ReplayError::NothingToRedo},
};

class TamperedStep : public ::testing::TestWithParam<TamperCase> {};

TEST_P(TamperedStep, IsRefusedWithItsNumber)
{
    const TamperCase& c = GetParam();
    const std::uint32_t seed = winnableSeeds()[2];
    KeptGame game;
    game.summary.deal = factsOf(seed);
    game.steps = winningSteps(seed);
    // Without this check a replay that refuses every game would pass the cases that expect its
    // error.
    ASSERT_EQ(replayKeptGame(game, openedWindowTable()).error, ReplayError::None) << "untouched, it replays";
    // Turns the number counted from 1 into an index; the two deal cases get 0, which they ignore.
    c.tamper(game, c.step == 0 ? 0 : c.step - 1);
    const ReplayOutcome out = replayKeptGame(game, openedWindowTable());
    EXPECT_EQ(out.error, c.error);
    EXPECT_EQ(out.step, static_cast<int>(c.step));
    // No partial game is handed out, not even when several steps before the bad one went through.
    EXPECT_FALSE(out.replayed);
}
INSTANTIATE_TEST_SUITE_P(Record, TamperedStep, ::testing::ValuesIn(kTampers), ravo::testing::CaseName{});

TEST_F(KeptGameReplay, AStepChangedInTheFileIsRefusedThere)
{
    const std::uint32_t seed = winnableSeeds()[1];
    const std::vector<Step> line = winningSteps(seed);
    LiveGame live(*record_, seed);
    for (std::size_t k = 0; k < 6; ++k) live.move(line[k]);
    // Finished as Unfinished, since a game this record still has in play would not be offered by
    // keptGame.
    ASSERT_TRUE(record_->finish(live.id, Result::Unfinished, 9));
    // The fourth move's second click lands on nothing.
    sqliteRun(file(), "UPDATE steps SET second_kind = 0, second_a = 0, second_b = 0 WHERE seq = 4");
    const std::optional<KeptGame> kept = record_->keptGame();
    // The record hands out the damaged step as it is; telling that it breaks the rules is left to
    // the replay.
    ASSERT_TRUE(kept);
    const ReplayOutcome out = replayKeptGame(*kept, openedWindowTable());
    EXPECT_EQ(out.error, ReplayError::RefusedMove);
    EXPECT_EQ(out.step, 4);
}

TEST_F(KeptGameReplay, TheRecordRefusesStepsThatCouldNotBeReplayed)
{
    const std::vector<Step> line = winningSteps(winnableSeeds()[0]);
    const auto id = record_->startGame(factsOf(winnableSeeds()[0]), 1, line[0]);
    ASSERT_TRUE(id);
    // A refused start leaves no game behind: games() holds exactly one at the end.
    EXPECT_FALSE(record_->startGame(factsOf(1), 1, undoStep())) << "a game begins with a move";
    EXPECT_FALSE(record_->addStep(*id, redoStep())) << "nothing undone";
    // Takes back the only move, so the second undo has nothing left and the redo after it has
    // exactly one move to bring back.
    EXPECT_TRUE(record_->addStep(*id, undoStep()));
    EXPECT_FALSE(record_->addStep(*id, undoStep())) << "nothing left to undo";
    EXPECT_FALSE(record_->lastError().empty());
    EXPECT_TRUE(record_->addStep(*id, redoStep()));
    EXPECT_FALSE(record_->addStep(*id + 1, line[1])) << "no such game";
    // InPlay is no way to end a game, and the refusal leaves it open: the next call can still
    // finish it.
    EXPECT_FALSE(record_->finish(*id, Result::InPlay, 2));
    EXPECT_TRUE(record_->finish(*id, Result::GivenUpWinnable, 2));
    EXPECT_FALSE(record_->addStep(*id, line[1])) << "a finished game takes no step";
    EXPECT_FALSE(record_->addHint(*id));
    EXPECT_FALSE(record_->finish(*id, Result::Won, 3)) << "nor another result";
    const std::vector<GameSummary> games = record_->games();
    ASSERT_EQ(games.size(), 1u);
    // One move at the start, none after the undo, one again after the redo. The refused steps are
    // counted neither as moves nor as undos.
    EXPECT_EQ(games[0].moves, 1);
    EXPECT_EQ(games[0].undos, 1);
    EXPECT_EQ(games[0].result, Result::GivenUpWinnable);
}

// Which game is kept for the next start, among games of this process's
// records; other processes are in record_processes_test.
TEST_F(KeptGameReplay, TheLatestUnfinishedOrOwnerlessGameIsKeptNeverOneInPlay)
{
    const Step first = firstMoveOf(winnableSeeds()[0]);
    const auto older = record_->startGame(factsOf(winnableSeeds()[0]), 1, first);
    ASSERT_TRUE(older);
    EXPECT_FALSE(record_->keptGame()) << "this record plays it";
    ASSERT_TRUE(record_->finish(*older, Result::Unfinished, 2));
    ASSERT_TRUE(record_->keptGame());
    EXPECT_EQ(record_->keptGame()->summary.id, *older);

    // Another record of the file, as another copy of the game would hold.
    std::unique_ptr<GameRecord> other = openRecord(file());
    ASSERT_TRUE(other);
    const auto newer = other->startGame(factsOf(winnableSeeds()[0]), 3, first);
    ASSERT_TRUE(newer);
    EXPECT_EQ(record_->keptGame()->summary.id, *older) << "the newer game is in play";
    // Its owner still has it open, so no second record may take it over.
    EXPECT_FALSE(record_->resumeGame(*newer));
    other.reset();  // its owner is gone: its game is left in play
    ASSERT_TRUE(record_->keptGame());
    EXPECT_EQ(record_->keptGame()->summary.id, *newer);
    // Nobody finished it, so it is kept with the result it had; it needs no Unfinished to be
    // offered, only that its owner is gone.
    EXPECT_EQ(record_->keptGame()->summary.result, Result::InPlay);

    ASSERT_TRUE(record_->resumeGame(*newer)) << record_->lastError();
    EXPECT_EQ(record_->keptGame()->summary.id, *older) << "resumed, it is played here";
    // Shows that resuming gives the right to write: the game was begun by another record and now
    // takes steps from this one.
    EXPECT_TRUE(record_->addStep(*newer, undoStep())) << record_->lastError();
    // Declined: the older one is taken only to be given up.
    ASSERT_TRUE(record_->resumeGame(*older));
    ASSERT_TRUE(record_->finish(*older, Result::GivenUpWinnable, 4));
    EXPECT_FALSE(record_->resumeGame(*older)) << "a game over stays over";
    // One game is over and the other is in play here, so nothing remains to be offered.
    EXPECT_FALSE(record_->keptGame());
}

// ---------------------------------------------------------------------------
// Versions, readers and reset.

class RecordFile : public ::testing::Test {
protected:
    fs::path file() const { return dir_ / kRecordFileName; }
    ScratchDir dir_;
};

TEST_F(RecordFile, ALaterVersionIsRefusedAndLeftAsItWas)
{
    {
        // In a scope of its own, so the record is closed before its version is changed from
        // outside.
        const auto record = openRecord(file());
        ASSERT_TRUE(record);
        ASSERT_TRUE(record->startGame(factsOf(1), 1, firstMoveOf(winnableSeeds()[0])));
    }
    sqliteRun(file(), "PRAGMA user_version = 2");
    const std::string before = fingerprint(file());
    // A reader must refuse it as well, since it could misread a layout it does not know.
    for (GameRecord::Access access : {GameRecord::Access::ReadWrite, GameRecord::Access::ReadOnly}) {
        const GameRecord::Opened opened = GameRecord::open(file(), access);
        EXPECT_EQ(opened.error, OpenError::TooNew);
        EXPECT_FALSE(opened.record);
        EXPECT_NE(opened.detail.find("version 2"), std::string::npos) << opened.detail;
    }
    // Compared before sqliteAnswer opens the file on its own account.
    EXPECT_EQ(fingerprint(file()), before);
    EXPECT_EQ(sqliteAnswer(file(), "PRAGMA user_version"), "2");
}

TEST_F(RecordFile, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas)
{
    // A sound SQLite file whose user_version is 0, SQLite's default and that of a brand-new file
    // too, so the version alone cannot tell it from an empty record.
    sqliteRun(file(), "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')");
    const std::string before = fingerprint(file());
    const GameRecord::Opened opened = GameRecord::open(file());
    EXPECT_EQ(opened.error, OpenError::NotADatabase);
    EXPECT_EQ(fingerprint(file()), before);
    // SQLite keeps write-ahead mode in the file itself, so a record that switched to it before
    // looking at the tables would leave "wal" here.
    EXPECT_EQ(sqliteAnswer(file(), "PRAGMA journal_mode"), "delete") << "not even its journal changed";
}

TEST_F(RecordFile, ANewFileIsVersionOneInWriteAheadModeInPrivateFolders)
{
    // Neither folder exists yet; opening the record has to create both.
    const fs::path deep = dir_ / "a" / "b" / kRecordFileName;
    {
        const auto record = openRecord(deep);
        ASSERT_TRUE(record);
    }
    EXPECT_EQ(sqliteAnswer(deep, "PRAGMA user_version"), "1");
    EXPECT_EQ(sqliteAnswer(deep, "PRAGMA journal_mode"), "wal");
    // Both levels are checked, as setting only the innermost folder to owner access would leave
    // the outer one open to others.
    for (const fs::path& folder : {dir_ / "a", dir_ / "a" / "b"})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
}

TEST_F(RecordFile, AReaderCreatesNothingAndWritesNothing)
{
    const GameRecord::Opened missing = GameRecord::open(file(), GameRecord::Access::ReadOnly);
    EXPECT_EQ(missing.error, OpenError::CannotCreate);
    EXPECT_FALSE(fs::exists(file()));

    {
        const auto record = openRecord(file());
        ASSERT_TRUE(record);
        ASSERT_TRUE(record->startGame(factsOf(1), 1, firstMoveOf(winnableSeeds()[0])));
    }
    const std::string before = fingerprint(file());
    // The reader is still open when the fingerprint is compared, so opening, reading and both
    // refused writes are all covered.
    const GameRecord::Opened reader = GameRecord::open(file(), GameRecord::Access::ReadOnly);
    ASSERT_EQ(reader.error, OpenError::None) << reader.detail;
    EXPECT_EQ(reader.record->games().size(), 1u);
    EXPECT_FALSE(reader.record->startGame(factsOf(1), 1, firstMoveOf(winnableSeeds()[0])));
    EXPECT_FALSE(reader.record->reset(0));
    EXPECT_EQ(fingerprint(file()), before);
}

TEST_F(RecordFile, ResetKeepsACompleteCopyAndEmptiesAllButTheGameInPlay)
{
    auto record = openRecord(file());
    ASSERT_TRUE(record);
    std::vector<KeptGame> old;
    // Finished games put in directly with their results: k = 0, 3, 6 and so on are lost, 10 in
    // all, and the other 20 are won. Each has the one step that its count of moves claims.
    for (int k = 0; k < 30; ++k) {
        KeptGame g;
        g.summary.deal = factsOf(static_cast<std::uint32_t>(k + 1));
        g.summary.result = k % 3 == 0 ? Result::GivenUpLost : Result::Won;
        g.summary.started = k;
        g.summary.ended = k + 10;
        g.summary.moves = 1;
        g.steps = {firstMoveOf(winnableSeeds()[0])};
        old.push_back(g);
    }
    ASSERT_TRUE(record->addPlayedGames(old)) << record->lastError();
    const auto playing = record->startGame(factsOf(7), 50, firstMoveOf(winnableSeeds()[0]));
    ASSERT_TRUE(playing);
    // 31 games, the open one included; the copy must hold all of them, while the record itself
    // keeps one.
    const std::vector<GameSummary> before = record->games();

    // 2027-01-02 20:15:00 UTC
    ASSERT_TRUE(record->reset(1798920900)) << record->lastError();
    const fs::path copy = dir_ / "games.sqlite.old-20270102-201500";
    ASSERT_EQ(record->lastResetCopy(), copy);
    // Owner only, like the folders: the copy holds the same games as the record.
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(sqliteAnswer(copy, "PRAGMA integrity_check"), "ok");
    {
        const GameRecord::Opened kept = GameRecord::open(copy, GameRecord::Access::ReadOnly);
        ASSERT_EQ(kept.error, OpenError::None) << kept.detail;
        const std::vector<GameSummary> copied = kept.record->games();
        ASSERT_EQ(copied.size(), before.size());
        for (std::size_t k = 0; k < copied.size(); ++k) {
            EXPECT_EQ(copied[k].id, before[k].id);
            EXPECT_EQ(copied[k].result, before[k].result);
            EXPECT_EQ(copied[k].deal.dealText, before[k].deal.dealText);
        }
    }

    const std::vector<GameSummary> after = record->games();
    ASSERT_EQ(after.size(), 1u) << "only the game in play stays";
    EXPECT_EQ(after[0].id, *playing);
    // An undo is refused when no move stands, so this also shows that the steps of the open game
    // outlived the reset, not just its summary.
    EXPECT_TRUE(record->addStep(*playing, undoStep())) << "and goes on";
    const auto next = record->startGame(factsOf(8), 60, firstMoveOf(winnableSeeds()[0]));
    ASSERT_TRUE(next);
    // The largest id ever given has to be remembered apart from the games left in the table.
    EXPECT_GT(*next, *playing) << "ids are never given twice";

    // The same second again: a copy of its own, the first one untouched.
    const std::string firstCopy = fingerprint(copy);
    ASSERT_TRUE(record->reset(1798920900));
    EXPECT_EQ(record->lastResetCopy(), dir_ / "games.sqlite.old-20270102-201500-2");
    EXPECT_EQ(fingerprint(copy), firstCopy);
}

// No move waits for the log to be folded into the file, so the folding
// must happen somewhere: at the end of each game, once the log is long.
TEST_F(RecordFile, TheLogStaysBoundedOverManyGames)
{
    auto record = openRecord(file());
    ASSERT_TRUE(record);
    const Step move = firstMoveOf(winnableSeeds()[0]);
    // SQLite names the log after the database with "-wal" added. += appends to the name, where /=
    // would make a folder of it.
    fs::path log = file();
    log += "-wal";
    std::uintmax_t longest = 0;
    for (int g = 0; g < 30; ++g) {
        const auto id = record->startGame(factsOf(1), g, move);
        ASSERT_TRUE(id);
        // The same move 300 times would be refused by the rules, but the record does not play the
        // steps; it only checks that undos and redos have something to act on.
        for (int k = 0; k < 300; ++k) ASSERT_TRUE(record->addStep(*id, move)) << record->lastError();
        ASSERT_TRUE(record->finish(*id, Result::Won, g));
        // Measured while the record is open, since SQLite removes the log when the last connection
        // closes cleanly.
        longest = std::max(longest, fs::file_size(log));
    }
    // Never folded, 9 000 steps would leave well over 30 MB of log.
    EXPECT_LT(longest, 16u << 20) << "the log grew to " << longest << " bytes";
    EXPECT_EQ(record->games().size(), 30u);
}

struct WhereCase {
    const char* name;
    // The three places in order of preference. xdg and home may be null, as an unset environment
    // variable is.
    std::optional<fs::path> dataDir;
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
};

// A data dir holds the file directly, the other two in a folder "ravo" below them. Null, empty and
// relative values count as not given, so a relative home with no usable xdg gives no path at all
// instead of one that depends on the working directory.
const WhereCase kWhere[] = {
    {"data_dir_first", fs::path("/d/data"), "/x", "/h", fs::path("/d/data/games.sqlite")},
    {"xdg_data_home", std::nullopt, "/x/share", "/h", fs::path("/x/share/ravo/games.sqlite")},
    {"relative_xdg_passed_over", std::nullopt, "x/share", "/h", fs::path("/h/.local/share/ravo/games.sqlite")},
    {"empty_xdg_passed_over", std::nullopt, "", "/h", fs::path("/h/.local/share/ravo/games.sqlite")},
    {"home_alone", std::nullopt, nullptr, "/h", fs::path("/h/.local/share/ravo/games.sqlite")},
    {"nowhere", std::nullopt, nullptr, nullptr, std::nullopt},
    {"relative_home_is_nowhere", std::nullopt, "rel", "rel", std::nullopt},
};
class RecordPlace : public ::testing::TestWithParam<WhereCase> {};
TEST_P(RecordPlace, FollowsTheDataDirThenTheUsersDataFolder)
{
    const WhereCase& c = GetParam();
    EXPECT_EQ(recordFile(c.dataDir, c.xdg, c.home), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Record, RecordPlace, ::testing::ValuesIn(kWhere), ravo::testing::CaseName{});

}  // namespace
}  // namespace ravo::record
