// The load dialog and ravo-solve --name read save.txt through one reader:
// over every kind of line they must find the same layouts by the same names.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/load_browser.h"

extern char** environ;

namespace ravo {
namespace {

using testing::rotatedDeal;
using testing::ScratchDir;

struct FixtureLine {
    const char* what;
    std::string bytes;        // as it stands in save.txt, without its line end
    std::string name;         // the name it carries, as UTF-8
    bool isLayout;            // whether the game offers it for loading
};

std::vector<FixtureLine> fixtureLines()
{
    const std::string good = rotatedDeal(1);
    std::string sixtyCommas = rotatedDeal(5) + ", a";
    for (int i = 0; i < 10; ++i) sixtyCommas += ",x";
    sixtyCommas += ", ";
    return {
        {"good", good + ", good one, ", "good one", true},
        {"short", " 5, 48, 17, short, ", "short", false},
        {"no closing comma", rotatedDeal(2) + ", open", "open", false},
        {"Windows-1251 name", rotatedDeal(3) + ", \xD3\xF2\xF0\xEE \xB9" "1, ", "Утро №1", true},
        {"UTF-8 name", rotatedDeal(4) + ", Ёлка, ", "Ёлка", true},
        {"torn", (rotatedDeal(6) + ", torn, ").substr(0, 100), "torn", false},
        {"blank", "", "", false},
        {"60 commas", sixtyCommas, "a", true},
        {"good again", rotatedDeal(7) + ", last, ", "last", true},
    };
}

struct SolveRun {
    int status = -1;
    std::string out;
};

// ravo-solve with these arguments, its standard output and exit status.
SolveRun solve(const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all{RAVO_SOLVE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, RAVO_SOLVE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    SolveRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

TEST(SameRecords, TheLoadDialogAndRavoSolveFindTheSameLayoutsByTheSameNames)
{
    ScratchDir dir;
    std::string saveTxt;
    for (const FixtureLine& line : fixtureLines()) saveTxt += line.bytes + "\r\n";
    dir.write(kSaveFile, saveTxt);

    // The layouts the dialog pages through, with the names it shows.
    LoadBrowser browser(dir.path());
    ASSERT_TRUE(browser.open());
    std::vector<std::pair<std::string, std::string>> shown;  // name, deal handed back
    while (browser.next() == BrowseNotice::None) {
        shown.emplace_back(browser.fields().shownName, browser.fields().pickText);
    }
    browser.quit();
    browser.close();

    std::vector<std::string> expectedNames;
    for (const FixtureLine& line : fixtureLines())
        if (line.isLayout) expectedNames.push_back(line.name);
    std::vector<std::string> shownNames;
    for (const auto& [name, deal] : shown) shownNames.push_back(name);
    EXPECT_EQ(shownNames, expectedNames);

    const std::string file = (dir / kSaveFile).string();
    for (const auto& [name, deal] : shown) {
        const SolveRun run = solve({"--json", "--nodes", "1", "--name", name, file});
        EXPECT_EQ(run.status, 3) << name << "\n" << run.out;  // found, and stopped by the limit
        EXPECT_NE(run.out.find("\"deal\": \"" + deal + "\""), std::string::npos) << name << "\n" << run.out;
    }
    for (const FixtureLine& line : fixtureLines()) {
        if (line.isLayout || line.name.empty()) continue;
        const SolveRun run = solve({"--json", "--nodes", "1", "--name", line.name, file});
        EXPECT_EQ(run.status, 2) << line.what << ": ravo-solve finds a line the dialog passes over\n" << run.out;
    }
}

}  // namespace
}  // namespace ravo
