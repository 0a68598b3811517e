// ravo-solve --record: the statistics of a record of play, as the built
// program prints them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "record_fixture.h"
#include "scratch_dir.h"

namespace ravo::record {
namespace {

namespace fs = std::filesystem;
using ravo::testing::ScratchDir;
using namespace record::testing;

struct SolveRun {
    // Stays -1 when no pipe could be opened or the shell did not exit by itself, so such a run
    // matches neither the 0 nor the 2 that the tests expect.
    int status = -1;
    std::string out;
};

// The arguments must need no quoting: the scratch folder's names do not.
SolveRun ravoSolve(const std::string& args)
{
    SolveRun run;
    // popen passes the line to a shell, which also does the 2>&1: refusals on stderr and figures
    // on stdout end up in the same run.out.
    FILE* p = ::popen((std::string(RAVO_SOLVE) + " " + args + " 2>&1").c_str(), "r");
    if (p == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) run.out.append(buffer, n);
    // Only after the pipe has been read to its end: pclose waits for the program, and the status
    // it gives holds an exit code only when WIFEXITED says so.
    const int status = ::pclose(p);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

class RavoSolveRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Local to SetUp, so the record is closed before a test starts the program on the same
        // file.
        auto record = openRecord(file());
        ASSERT_TRUE(record);
        const Step move = firstMoveOf(1);
        struct Played {
            Result result;
            solver::Verdict verdict;
            int moves;
            UtcSeconds lasted;
        };
        UtcSeconds started = 0;
        for (const Played& p : {Played{Result::Won, solver::Verdict::Won, 3, 120},
                                Played{Result::WonByDemo, solver::Verdict::Won, 2, 60},
                                Played{Result::GivenUpLost, solver::Verdict::Lost, 1, 30}}) {
            started += 1000;  // one after the other
            const auto id = record->startGame(factsOf(1, p.verdict, solver::Difficulty::Easy), started, move);
            ASSERT_TRUE(id);
            // startGame has already stored the first move, so a game of 3 moves adds 2 steps here.
            for (int k = 1; k < p.moves; ++k) ASSERT_TRUE(record->addStep(*id, move));
            ASSERT_TRUE(record->finish(*id, p.result, started + p.lasted));
        }
    }
    fs::path file() const { return dir_ / kRecordFileName; }
    ScratchDir dir_;
};

TEST_F(RavoSolveRecord, PrintsEveryFigureInEitherLanguage)
{
    const SolveRun en = ravoSolve("--record " + file().string());
    EXPECT_EQ(en.status, 0) << en.out;
    // Two of the three deals have the verdict Won and the player won one of them, hence 50.0 %;
    // that win took 3 moves and 120 s, shown as 2:00. The demo's win ends the streak of one, and
    // with no hard game the shares and bests of that band print as a dash.
    for (const char* line : {"Games played: 3, won by the player: 1\n", "Won of the winnable deals: 1 of 2 (50.0 %)\n",
                             "Wins in a row: 0 now, 1 at best\n", "Fewest moves to a win: 3; quickest win: 2:00\n",
                             "  easy: played 3, won 1, of the winnable 1 of 2 (50.0 %), fewest moves 3, quickest 2:00\n",
                             "  hard: played 0, won 0, of the winnable -, fewest moves -, quickest -\n",
                             "Last games, oldest first: +*x\n"})
        EXPECT_NE(en.out.find(line), std::string::npos) << line << "\nin:\n" << en.out;

    const SolveRun ru = ravoSolve("--lang ru --record " + file().string());
    EXPECT_EQ(ru.status, 0) << ru.out;
    EXPECT_NE(ru.out.find("Сыграно партий: 3, выиграно игроком: 1\n"), std::string::npos) << ru.out;
    // The same share as above, with the decimal comma of Russian.
    EXPECT_NE(ru.out.find("1 из 2 (50,0 %)"), std::string::npos) << ru.out;
}

TEST_F(RavoSolveRecord, RefusesWhatItCannotReadAndWritesNothing)
{
    // Taken before the runs: the third case names this good file and must be refused without
    // changing it.
    const std::string before = fingerprint(file());
    struct Refused {
        const char* name;
        std::string args;
        const char* words;
    };
    dir_.write("text.sqlite", "not a database at all, but long enough to be looked at by SQLite\n");
    const Refused cases[] = {
        {"missing", "--record " + (dir_ / "none.sqlite").string(), "cannot be read"},
        {"text", "--record " + (dir_ / "text.sqlite").string(), "file is not a database"},
        {"with_a_deal", "--record " + file().string() + " --seed 5", "--record takes no deal"},
        {"without_a_file", "--record", "--record needs the file"},
    };
    for (const Refused& c : cases) {
        const SolveRun run = ravoSolve(c.args);
        EXPECT_EQ(run.status, 2) << c.name << ": " << run.out;
        EXPECT_NE(run.out.find(c.words), std::string::npos) << c.name << ": " << run.out;
    }
    EXPECT_FALSE(fs::exists(dir_ / "none.sqlite")) << "a reader creates no record";
    EXPECT_EQ(fingerprint(file()), before);
}

}  // namespace
}  // namespace ravo::record
