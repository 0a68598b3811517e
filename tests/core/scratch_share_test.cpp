// save1.txt and load.txt when several games run in one folder: a game
// starting beside others keeps their files, the deal of the game that dealt
// last is in save1.txt, and only the last game to quit removes them. Each
// DataFiles is a game of its own: locks belong to each opening of a file,
// in one process as in several.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;
using testing::rotatedDeal;
using testing::ScratchDir;

struct Folder {
    ScratchDir dir;
    std::unique_ptr<DataFiles> start()
    {
        auto game = std::make_unique<DataFiles>(dir.path());
        EXPECT_TRUE(game->openAtStartup());
        return game;
    }
    std::optional<std::string> save1() const
    {
        if (!fs::exists(dir / kSave1File)) return std::nullopt;
        return dir.read(kSave1File);
    }
    bool hasScratchFiles() const { return fs::exists(dir / kSave1File) && fs::exists(dir / kLoadFile); }
};

std::string line(const std::string& text) { return text + "\r\n"; }

TEST(ScratchShare, AGameStartingBesideAnotherKeepsItsDealAndItsHandOver)
{
    Folder f;
    auto first = f.start();
    ASSERT_TRUE(first->writeSave1(rotatedDeal(1)));
    f.dir.write(kLoadFile, line(rotatedDeal(2)));
    auto second = f.start();
    EXPECT_EQ(f.save1(), line(rotatedDeal(1)));
    EXPECT_EQ(f.dir.read(kLoadFile), line(rotatedDeal(2)));
    auto third = f.start();
    EXPECT_EQ(f.save1(), line(rotatedDeal(1)));
}

TEST(ScratchShare, Save1TxtHoldsTheDealOfTheGameThatDealtLast)
{
    Folder f;
    auto a = f.start();
    auto b = f.start();
    ASSERT_TRUE(a->writeSave1(rotatedDeal(1)));
    ASSERT_TRUE(b->writeSave1(rotatedDeal(2)));
    EXPECT_EQ(f.save1(), line(rotatedDeal(2)));
    ASSERT_TRUE(a->writeSave1(rotatedDeal(3)));
    EXPECT_EQ(f.save1(), line(rotatedDeal(3)));
}

TEST(ScratchShare, OnlyTheLastGameToQuitRemovesTheScratchFiles)
{
    Folder f;
    auto a = f.start();
    auto b = f.start();
    auto c = f.start();
    ASSERT_TRUE(a->writeSave1(rotatedDeal(4)));
    a->unload(Language::Russian);
    EXPECT_TRUE(f.hasScratchFiles()) << "the first to quit removed them";
    // What ravo-solve reads meanwhile.
    EXPECT_EQ(readFirstLine(f.dir / kSave1File), rotatedDeal(4));
    c->unload(Language::Russian);
    EXPECT_TRUE(f.hasScratchFiles());
    b->unload(Language::Russian);
    EXPECT_FALSE(fs::exists(f.dir / kSave1File));
    EXPECT_FALSE(fs::exists(f.dir / kLoadFile));
    EXPECT_TRUE(fs::exists(f.dir / kSaveFile));
}

TEST(ScratchShare, AGameThatDiedWithoutQuittingCountsNoMore)
{
    Folder f;
    auto survivor = f.start();
    {
        // Its files close as a killed process's do; its lock goes with them.
        auto killed = f.start();
        ASSERT_TRUE(killed->writeSave1(rotatedDeal(5)));
    }
    EXPECT_EQ(f.save1(), line(rotatedDeal(5)));
    survivor->unload(Language::English);
    EXPECT_FALSE(f.hasScratchFiles());

    // Left over by a game that died alone: the next to start empties them.
    {
        auto killed = f.start();
        ASSERT_TRUE(killed->writeSave1(rotatedDeal(6)));
    }
    EXPECT_EQ(f.save1(), line(rotatedDeal(6)));
    auto next = f.start();
    EXPECT_EQ(f.save1(), "");
    EXPECT_EQ(f.dir.read(kLoadFile), "");
    next->unload(Language::English);
    EXPECT_FALSE(f.hasScratchFiles());
}

TEST(ScratchShare, AGameStartedAfterTheLastQuitStartsAfresh)
{
    Folder f;
    auto a = f.start();
    ASSERT_TRUE(a->writeSave1(rotatedDeal(7)));
    a->unload(Language::Russian);
    auto b = f.start();
    EXPECT_EQ(f.save1(), "");
    auto c = f.start();
    ASSERT_TRUE(c->writeSave1(rotatedDeal(8)));
    b->unload(Language::Russian);
    EXPECT_EQ(f.save1(), line(rotatedDeal(8)));
    c->unload(Language::Russian);
    EXPECT_FALSE(f.hasScratchFiles());
}

// Games starting, dealing and quitting at random in one folder, each a
// process of its own: while a game runs, after its first deal, save1.txt is
// there and holds a whole deal; after the last quits, neither scratch file is.
TEST(ScratchShareStress, WhileAnyGameRunsSave1TxtHoldsADeal)
{
    ScratchDir scratch(fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path());
    const fs::path dir = scratch.path();
    const std::size_t dealLine = rotatedDeal(0).size() + 2;
    constexpr int kGames = 6;
    constexpr int kRuns = 150;
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int missing = 0, empty = 0;
            for (int run = 0; run < kRuns; ++run) {
                DataFiles game(dir);
                game.openAtStartup();
                game.writeSave1(rotatedDeal((g * 11 + run) % 48));
                for (int look = 0; look < 30 + (g * 7 + run) % 40; ++look) {
                    struct stat info {};
                    if (::stat((dir / kSave1File).c_str(), &info) != 0)
                        ++missing;
                    else if (static_cast<std::size_t>(info.st_size) != dealLine)
                        ++empty;
                    std::this_thread::sleep_for(std::chrono::microseconds(20));
                }
                game.unload(Language::Russian);
            }
            ::_exit((missing > 0 ? 1 : 0) | (empty > 0 ? 2 : 0));
        }
        games.push_back(pid);
    }
    int sawMissing = 0, sawEmpty = 0;
    for (const pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        sawMissing += (WEXITSTATUS(status) & 1) != 0;
        sawEmpty += (WEXITSTATUS(status) & 2) != 0;
    }
    EXPECT_EQ(sawMissing, 0) << "games found save1.txt removed while they ran";
    EXPECT_EQ(sawEmpty, 0) << "games found save1.txt without a whole deal while they ran";
    EXPECT_FALSE(fs::exists(dir / kSave1File)) << "left behind by the last game";
    EXPECT_FALSE(fs::exists(dir / kLoadFile)) << "left behind by the last game";
}

}  // namespace
}  // namespace ravo
