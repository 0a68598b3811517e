// The record shared by processes: two copies of the game writing at once,
// a copy killed at any moment, and which copy owns a game in play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "record_fixture.h"
#include "scratch_dir.h"

namespace ravo::record {
namespace {

namespace fs = std::filesystem;
using ravo::testing::ScratchDir;
using namespace record::testing;

// A child process running `work`; its exit code is what work answers.
pid_t spawn(const std::function<int()>& work)
{
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(work());
    return pid;
}

int exitCodeOf(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int fds[2];
        if (::pipe(fds) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0) ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0) ::close(write);
        write = -1;
    }
    bool send(std::int64_t v) const { return ::write(write, &v, sizeof v) == sizeof v; }
    bool receive(std::int64_t& v) const
    {
        std::size_t got = 0;
        while (got < sizeof v) {
            const ssize_t n = ::read(read, reinterpret_cast<char*>(&v) + got, sizeof v - got);
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }
};

// A step whose time says who made it and when: writer, game, step.
Step markedStep(const Step& move, int writer, int game, int step)
{
    Step s = move;
    s.at = writer * 1'000'000 + game * 1'000 + step;
    return s;
}

TEST(RecordFromTwoProcesses, BothRecordEveryGameAndEveryStep)
{
    ScratchDir dir;
    const fs::path file = dir / kRecordFileName;
    const Step move = firstMoveOf(1);
    constexpr int kWriters = 2;
    constexpr int kGames = 100;
    constexpr int kSteps = 25;
    Pipe go;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(spawn([&, w] {
            go.closeWrite();
            std::int64_t start = 0;
            if (!go.receive(start)) return 3;
            // Both open the new file at once: one makes the tables.
            GameRecord::Opened opened = GameRecord::open(file);
            if (!opened.record) {
                std::fprintf(stderr, "writer %d: %s\n", w, opened.detail.c_str());
                return 2;
            }
            GameRecord& record = *opened.record;
            for (int g = 0; g < kGames; ++g) {
                const auto id = record.startGame(factsOf(static_cast<std::uint32_t>(g + 1)), g,
                                                 markedStep(move, w, g, 1));
                bool ok = id.has_value();
                for (int k = 2; ok && k <= kSteps; ++k) {
                    Step s = markedStep(move, w, g, k);
                    if (k % 7 == 0) s.kind = Step::Kind::Undo;
                    ok = record.addStep(*id, s);
                }
                ok = ok && record.addHint(*id) && record.finish(*id, Result::Won, g + 100);
                if (!ok) {
                    std::fprintf(stderr, "writer %d game %d: %s\n", w, g, record.lastError().c_str());
                    return 1;
                }
            }
            return 0;
        }));
    }
    go.closeRead();
    for (int w = 0; w < kWriters; ++w) go.send(1);
    for (pid_t pid : writers) EXPECT_EQ(exitCodeOf(pid), 0) << "a writer failed (see its words above)";

    const auto record = openRecord(file);
    ASSERT_TRUE(record);
    const std::vector<GameSummary> games = record->games();
    ASSERT_EQ(games.size(), static_cast<std::size_t>(kWriters * kGames));
    std::vector<std::vector<bool>> seen(kWriters, std::vector<bool>(kGames, false));
    for (const GameSummary& g : games) {
        const auto steps = record->stepsOf(g.id);
        ASSERT_TRUE(steps) << record->lastError();
        ASSERT_EQ(steps->size(), static_cast<std::size_t>(kSteps)) << "game " << g.id;
        const int writer = static_cast<int>(steps->front().at / 1'000'000);
        const int game = static_cast<int>(steps->front().at / 1'000 % 1'000);
        ASSERT_LT(writer, kWriters);
        ASSERT_LT(game, kGames);
        EXPECT_FALSE(seen[static_cast<std::size_t>(writer)][static_cast<std::size_t>(game)]) << "recorded twice";
        seen[static_cast<std::size_t>(writer)][static_cast<std::size_t>(game)] = true;
        for (int k = 1; k <= kSteps; ++k) {
            const Step& s = (*steps)[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(s.at, markedStep(move, writer, game, k).at) << "step " << k << " of game " << g.id;
            EXPECT_EQ(s.kind, k % 7 == 0 ? Step::Kind::Undo : Step::Kind::Move);
        }
        EXPECT_EQ(g.undos, kSteps / 7);
        EXPECT_EQ(g.moves, kSteps - 2 * (kSteps / 7));
        EXPECT_EQ(g.hints, 1);
        EXPECT_EQ(g.result, Result::Won);
    }
    EXPECT_EQ(sqliteAnswer(file, "PRAGMA integrity_check"), "ok");
}

// Another program holding the file for writing: a short hold is waited
// out, a long one answered as busy after the timeout, never a hang.
TEST(RecordHeldByAnotherWriter, AShortHoldIsWaitedOutALongOneIsBusy)
{
    ScratchDir dir;
    const fs::path file = dir / kRecordFileName;
    const Step move = firstMoveOf(1);
    auto record = openRecord(file);
    ASSERT_TRUE(record);
    const auto id = record->startGame(factsOf(1), 0, move);
    ASSERT_TRUE(id);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(record->addStep(*id, move)) << record->lastError();
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(250)) << "it waited";
    release.join();

    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto t1 = std::chrono::steady_clock::now();
    EXPECT_FALSE(record->addStep(*id, move));
    EXPECT_NE(record->lastError().find("locked"), std::string::npos) << record->lastError();
    const GameRecord::Opened late = GameRecord::open(file);
    EXPECT_EQ(late.error, OpenError::Busy) << late.detail;
    EXPECT_LT(std::chrono::steady_clock::now() - t1, std::chrono::seconds(15)) << "bounded waits";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(record->addStep(*id, move)) << "free again";
    EXPECT_EQ(record->games().front().moves, 3);
}

// A game written step by step by a child that is killed at some moment;
// each step it was told is written is reported over a pipe.
struct Killed {
    std::int64_t reported = 0;  // steps the child knew were written
    bool startedGame = false;
};

Killed killWhileWriting(const fs::path& file, const Step& move, int afterSteps, int delayMicroseconds)
{
    Pipe reports;
    const pid_t pid = spawn([&] {
        reports.closeRead();
        GameRecord::Opened opened = GameRecord::open(file);
        if (!opened.record) return 2;
        GameRecord& record = *opened.record;
        const auto id = record.startGame(factsOf(1), 0, markedStep(move, 0, 0, 1));
        if (!id) return 1;
        reports.send(1);
        for (int k = 2;; ++k) {
            if (!record.addStep(*id, markedStep(move, 0, 0, k))) return 1;
            reports.send(k);
        }
    });
    reports.closeWrite();
    Killed killed;
    std::int64_t k = 0;
    while (k < afterSteps && reports.receive(k)) {
        killed.reported = k;
        killed.startedGame = true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
    ::kill(pid, SIGKILL);
    EXPECT_EQ(exitCodeOf(pid), 128 + SIGKILL) << "the child ended before it was killed";
    while (reports.receive(k)) {
        killed.reported = k;
        killed.startedGame = true;
    }
    return killed;
}

TEST(RecordOfAKilledGame, KeepsEveryStepReportedWrittenAndNeedsNoRepair)
{
    ScratchDir dir;
    const Step move = firstMoveOf(1);
    std::mt19937 chance(20270102);
    for (int round = 0; round < 12; ++round) {
        // Some rounds kill it while it opens the file or starts the game.
        const fs::path file = dir.path() / ("round" + std::to_string(round) + ".sqlite");
        const int afterSteps = round < 3 ? 0 : static_cast<int>(chance() % 400);
        const int delay = static_cast<int>(chance() % (round < 3 ? 3000 : 1500));
        const Killed killed = killWhileWriting(file, move, afterSteps, delay);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(killed.reported) + " steps reported");

        const auto record = openRecord(file);
        ASSERT_TRUE(record);
        EXPECT_EQ(sqliteAnswer(file, "PRAGMA integrity_check"), "ok");
        const std::optional<KeptGame> kept = record->keptGame();
        if (!killed.startedGame) {
            // Killed before the first move was reported: it may or may not be there.
            if (kept) {
                EXPECT_LE(kept->steps.size(), 1u);
            }
            continue;
        }
        ASSERT_TRUE(kept) << "its game is left in play by a dead owner";
        EXPECT_EQ(kept->summary.result, Result::InPlay);
        ASSERT_GE(kept->steps.size(), static_cast<std::size_t>(killed.reported));
        EXPECT_LE(kept->steps.size(), static_cast<std::size_t>(killed.reported) + 1) << "at most the one being written";
        EXPECT_EQ(kept->summary.moves, static_cast<int>(kept->steps.size()));
        for (std::size_t k = 0; k < kept->steps.size(); ++k)
            EXPECT_EQ(kept->steps[k].at, static_cast<UtcSeconds>(k + 1));
        // And it goes on in the next copy.
        EXPECT_TRUE(record->resumeGame(kept->summary.id)) << record->lastError();
        EXPECT_TRUE(record->addStep(kept->summary.id, move)) << record->lastError();
    }
}

// Which copy plays a game: a live one keeps it, a dead one leaves it.
TEST(RecordOwners, AGameOfALiveCopyIsNeverKeptOneOfADeadCopyIs)
{
    ScratchDir dir;
    const fs::path file = dir / kRecordFileName;
    const Step move = firstMoveOf(1);
    auto record = openRecord(file);
    ASSERT_TRUE(record);
    const auto unfinished = record->startGame(factsOf(1), 0, move);
    ASSERT_TRUE(unfinished && record->finish(*unfinished, Result::Unfinished, 1));

    struct Copy {
        Pipe told;  // the child's game
        Pipe hold;  // closed to let the child end, or not at all
        pid_t pid = -1;
        std::int64_t game = 0;
    };
    auto startCopy = [&](Copy& c, bool exitsByItself) {
        c.pid = spawn([&] {
            c.told.closeRead();
            c.hold.closeWrite();
            GameRecord::Opened opened = GameRecord::open(file);
            if (!opened.record) return 2;
            const auto id = opened.record->startGame(factsOf(2), 5, move);
            if (!id || !opened.record->addStep(*id, move)) return 1;
            c.told.send(*id);
            std::int64_t never = 0;
            c.hold.receive(never);  // until the parent lets go or kills it
            // Ends without a word about its game, as a crash would.
            return exitsByItself ? 0 : 4;
        });
        c.told.closeWrite();
        c.hold.closeRead();
        ASSERT_TRUE(c.told.receive(c.game));
    };

    Copy killed;
    startCopy(killed, false);
    Copy quitting;
    startCopy(quitting, true);

    // Both copies run: only the unfinished game is kept, and theirs cannot
    // be taken.
    ASSERT_TRUE(record->keptGame());
    EXPECT_EQ(record->keptGame()->summary.id, *unfinished);
    EXPECT_FALSE(record->resumeGame(killed.game));
    EXPECT_FALSE(record->resumeGame(quitting.game));
    EXPECT_FALSE(record->addStep(killed.game, move)) << "a game another copy plays";
    EXPECT_FALSE(record->finish(killed.game, Result::GivenUpLost, 9));

    ::kill(killed.pid, SIGKILL);
    EXPECT_EQ(exitCodeOf(killed.pid), 128 + SIGKILL);
    ASSERT_TRUE(record->keptGame());
    EXPECT_EQ(record->keptGame()->summary.id, killed.game) << "the killed copy's game, the latest kept";
    EXPECT_EQ(record->keptGame()->steps.size(), 2u);
    EXPECT_FALSE(record->resumeGame(quitting.game)) << "still running";

    quitting.hold.closeWrite();
    EXPECT_EQ(exitCodeOf(quitting.pid), 0);
    ASSERT_TRUE(record->keptGame());
    EXPECT_EQ(record->keptGame()->summary.id, quitting.game) << "its copy is gone too";

    // A third record, as a copy started now: it takes the latest, and the
    // others see it taken.
    auto third = openRecord(file);
    ASSERT_TRUE(third);
    ASSERT_TRUE(third->resumeGame(quitting.game)) << third->lastError();
    EXPECT_FALSE(record->resumeGame(quitting.game));
    ASSERT_TRUE(record->keptGame());
    EXPECT_EQ(record->keptGame()->summary.id, killed.game);

    // A copy killed with no game in play leaves its owner's file, which the
    // next copy to open the record clears away.
    Copy idle;
    idle.pid = spawn([&] {
        idle.told.closeRead();
        GameRecord::Opened opened = GameRecord::open(file);
        idle.told.send(opened.record ? 1 : 0);
        for (;;) ::pause();
        return 0;
    });
    idle.told.closeWrite();
    std::int64_t openedThere = 0;
    ASSERT_TRUE(idle.told.receive(openedThere) && openedThere == 1);
    auto owners = [&] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.string() + ".owners")) ++n;
        return n;
    };
    EXPECT_EQ(owners(), 3u) << "this test's two records and the idle copy";
    ::kill(idle.pid, SIGKILL);
    EXPECT_EQ(exitCodeOf(idle.pid), 128 + SIGKILL);
    EXPECT_EQ(owners(), 3u);
    EXPECT_TRUE(openRecord(file));
    EXPECT_EQ(owners(), 2u) << "the dead copy's file is gone; the opened record closed again";
}

}  // namespace
}  // namespace ravo::record
