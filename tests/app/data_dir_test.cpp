/*
 * Checks on the real file system that enterDataDir creates what is missing, makes the target the
 * current directory and reports failure without moving. Each test works in a fresh scratch
 * directory, and because the current directory and umask belong to the whole process, the fixture
 * saves both and restores them.
 */
#include "app/data_dir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace ravo {
namespace {

namespace fs = std::filesystem;

// A scratch directory; the current directory and the umask are put back
// afterwards. A zero umask shows the modes the code asks for itself.
class DataDir : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place, so it needs a writable string, which then holds the
        // real path.
        std::string pattern = (fs::temp_directory_path() / "ravo_data_dir_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        home_ = fs::current_path();
        umask_ = ::umask(0);
    }
    void TearDown() override
    {
        ::umask(umask_);
        // Go back before deleting: a test may have ended inside root_, and the next SetUp reads
        // the current directory.
        fs::current_path(home_);
        fs::remove_all(root_);
    }
    static fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

    fs::path root_;
    fs::path home_;
    mode_t umask_ = 0;
};

TEST_F(DataDir, CreatesMissingDirectoriesPrivateAndEntersTheLast)
{
    const fs::path target = root_ / "share" / "ravo";
    ASSERT_TRUE(enterDataDir(target));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), target));
    EXPECT_EQ(modeOf(root_ / "share"), fs::perms::owner_all);
    EXPECT_EQ(modeOf(target), fs::perms::owner_all);
}

TEST_F(DataDir, ExistingDirectoryIsEnteredWithItsModeLeftAlone)
{
    const fs::path target = root_ / "mine";
    ASSERT_EQ(::mkdir(target.c_str(), 0750), 0);
    // The parent's mode is kept too, to show that entering a directory leaves the ones above it
    // alone.
    const fs::perms before = modeOf(root_);
    ASSERT_TRUE(enterDataDir(target));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), target));
    EXPECT_EQ(modeOf(target), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(modeOf(root_), before);
}

TEST_F(DataDir, RelativeAndTrailingSlashPathsAreTakenFromTheCurrentDirectory)
{
    fs::current_path(root_);
    ASSERT_TRUE(enterDataDir("deals/"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root_ / "deals"));
    // The first call has moved into root_/deals, so ".." leads back to root_, and the missing
    // "more" is created on the way.
    ASSERT_TRUE(enterDataDir("../more/./deals"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root_ / "more" / "deals"));
}

TEST_F(DataDir, AFileInTheWayLeavesTheCurrentDirectoryAsItWas)
{
    const fs::path file = root_ / "save.txt";
    std::ofstream(file) << "not a directory\n";
    fs::current_path(root_);
    // The file blocks the path at three depths: as the target itself, as its parent, and with two
    // missing levels below it.
    for (const fs::path& target : {file, file / "ravo", file / "a" / "b"}) {
        EXPECT_FALSE(enterDataDir(target)) << target;
        EXPECT_TRUE(fs::equivalent(fs::current_path(), root_)) << target;
    }
    EXPECT_TRUE(fs::is_regular_file(file));
}

}  // namespace
}  // namespace ravo
