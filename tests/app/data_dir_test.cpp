/*
 * Runs enterDataDir against a real directory tree and checks which folders it makes, with what
 * mode, where the process stands afterwards, and which fault and culprit it reports. The DataDir
 * fixture gives a test its own scratch root. The current directory and the umask belong to the
 * whole process, so the fixture saves both and puts them back. The table of bad cases compares
 * listings of the root from before and after the call, and the permission tests hand their body to
 * asNobody and skip it where mode bits do not bind the user.
 */
#include "app/data_dir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "as_nobody.h"
#include "case_name.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;

// A scratch directory; the current directory and the umask are put back
// afterwards. A zero umask shows the modes the code asks for itself.
class DataDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer;
        // afterwards `pattern` holds the real path.
        std::string pattern = (fs::temp_directory_path() / "ravo_data_dir_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        home_ = fs::current_path();
        // umask() returns the mask it replaces, which is the one TearDown needs.
        umask_ = ::umask(0);
    }
    void TearDown() override
    {
        ::umask(umask_);
        // Step out of the scratch tree before deleting it, or the process would be left in a
        // directory that no longer exists.
        fs::current_path(home_);
        fs::remove_all(root_);
    }
    // The mask perms::all keeps the set-user, set-group and sticky bits as well, so a comparison
    // with owner_all means exactly 0700.
    static fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

    fs::path root_;
    fs::path home_;
    mode_t umask_ = 0;
};

TEST_F(DataDir, CreatesMissingDirectoriesPrivateAndEntersTheLast)
{
    // Both levels are missing, so the modes below cover the parent made on the way as well as the
    // last folder.
    const fs::path target = root_ / "share" / "ravo";
    ASSERT_TRUE(enterDataDir(target));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), target));
    EXPECT_EQ(modeOf(root_ / "share"), fs::perms::owner_all);
    EXPECT_EQ(modeOf(target), fs::perms::owner_all);
}

TEST_F(DataDir, ExistingDirectoryIsEnteredWithItsModeLeftAlone)
{
    const fs::path target = root_ / "mine";
    // With the umask at zero this is exactly 0750, which differs from the 0700 of a new folder, so
    // a change of mode would show.
    ASSERT_EQ(::mkdir(target.c_str(), 0750), 0);
    const fs::perms before = modeOf(root_);
    ASSERT_TRUE(enterDataDir(target));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), target));
    EXPECT_EQ(modeOf(target), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(modeOf(root_), before);
}

TEST_F(DataDir, RelativeAndTrailingSlashPathsAreTakenFromTheCurrentDirectory)
{
    fs::current_path(root_);
    // A trailing slash gives the path an empty last part, which must not count as one more folder.
    ASSERT_TRUE(enterDataDir("deals/"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root_ / "deals"));
    // The process stands in root/deals by now, so this leads to root/more/deals, and `more` has
    // yet to be made.
    ASSERT_TRUE(enterDataDir("../more/./deals"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root_ / "more" / "deals"));
}

TEST_F(DataDir, AFileInTheWayLeavesTheCurrentDirectoryAsItWas)
{
    const fs::path file = root_ / "save.txt";
    std::ofstream(file) << "not a directory\n";
    fs::current_path(root_);
    // The file stands as the folder asked for, as its parent and as its grandparent.
    for (const fs::path& target : {file, file / "ravo", file / "a" / "b"}) {
        EXPECT_FALSE(enterDataDir(target)) << target;
        EXPECT_TRUE(fs::equivalent(fs::current_path(), root_)) << target;
    }
    EXPECT_TRUE(fs::is_regular_file(file));
}


// Every file and folder under `root`, to see that nothing was made.
std::vector<fs::path> everythingUnder(const fs::path& root)
{
    // The iterator does not follow links to directories by default, so a link is listed as itself.
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) found.push_back(entry.path());
    // The order of directory entries is unspecified; sorting lets two listings be compared with
    // ==.
    std::sort(found.begin(), found.end());
    return found;
}

// The paths are functions because the cases are set up before SetUp has made a scratch root to
// build them from.
struct BadCase {
    const char* name;
    // The folder asked for, made from the scratch root.
    std::function<fs::path(const fs::path& root)> asked;
    std::vector<DataDirFault> faults;  // any of them tells the truth here
    // The part at fault, from the root and the folder asked for.
    std::function<fs::path(const fs::path& root, const fs::path& asked)> culprit;
};
using ravo::testing::PrintTo;

class UnusableDataDir : public DataDir, public ::testing::WithParamInterface<BadCase> {};

TEST_P(UnusableDataDir, SaysWhichPartAndWhyAndMakesNothing)
{
    const BadCase& c = GetParam();
    std::ofstream(root_ / "file") << "not a folder\n";
    // `gone` is not made, so this link leads nowhere; the next one points at itself, and resolving
    // it fails as a loop.
    fs::create_symlink(root_ / "gone", root_ / "dangling");
    fs::create_symlink(root_ / "loop", root_ / "loop");
    fs::current_path(root_);
    const fs::path asked = c.asked(root_);
    // Listed once the file and both links are in place, so that a difference can come from the
    // call alone.
    const std::vector<fs::path> before = everythingUnder(root_);

    const DataDirResult entered = enterDataDir(asked);

    EXPECT_FALSE(entered);
    EXPECT_NE(std::find(c.faults.begin(), c.faults.end(), entered.fault), c.faults.end()) << "fault " << static_cast<int>(entered.fault);
    EXPECT_EQ(entered.culprit, c.culprit(root_, asked));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root_));
    EXPECT_EQ(everythingUnder(root_), before);
}

std::string repeated(char letter, std::size_t times) { return std::string(times, letter); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDataDir,
    ::testing::Values(
        BadCase{"ARegularFile", [](const fs::path& root) { return root / "file"; }, {DataDirFault::NotAFolder},
                [](const fs::path&, const fs::path& asked) { return asked; }},
        BadCase{"UnderARegularFile", [](const fs::path& root) { return root / "file" / "ravo" / "deals"; },
                {DataDirFault::NotAFolder}, [](const fs::path& root, const fs::path&) { return root / "file"; }},
        BadCase{"ALinkToNothing", [](const fs::path& root) { return root / "dangling"; }, {DataDirFault::LinkToNothing},
                [](const fs::path&, const fs::path& asked) { return asked; }},
        BadCase{"ALinkLoop", [](const fs::path& root) { return root / "loop"; }, {DataDirFault::LinkToNothing},
                [](const fs::path&, const fs::path& asked) { return asked; }},
        BadCase{"DevNull", [](const fs::path&) { return fs::path("/dev/null"); }, {DataDirFault::NotAFolder},
                [](const fs::path&, const fs::path& asked) { return asked; }},
        BadCase{"UnderDevNull", [](const fs::path&) { return fs::path("/dev/null/ravo"); }, {DataDirFault::NotAFolder},
                [](const fs::path&, const fs::path&) { return fs::path("/dev/null"); }},
        BadCase{"ProcSelf", [](const fs::path&) { return fs::path("/proc/self"); },
                {DataDirFault::TakesNoFiles, DataDirFault::NoPermission},
                [](const fs::path&, const fs::path& asked) { return asked; }},
        BadCase{"ANamePartTooLong", [](const fs::path& root) { return root / "new" / repeated('n', 256) / "ravo"; },
                {DataDirFault::NameTooLong}, [](const fs::path&, const fs::path& asked) { return asked; }},
        BadCase{"ANameLongerThanPathMax",
                [](const fs::path& root) {
                    // A round adds 201 bytes, a slash and 200 letters, so each part is short
                    // enough and the total length is what fails. PATH_MAX counts the closing null,
                    // so a path of PATH_MAX bytes is already too long.
                    fs::path deep = root / "new";
                    while (deep.native().size() < PATH_MAX) deep /= repeated('d', 200);
                    return deep;
                },
                {DataDirFault::PathTooLong}, [](const fs::path&, const fs::path& asked) { return asked; }}),
    ravo::testing::CaseName());

using ravo::testing::asNobody;

TEST_F(DataDir, UnderAFolderThatMayNotBeWrittenTheFolderIsNamed)
{
    const fs::path locked = root_ / "locked";
    ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
    asNobody(root_, [&] {
        // Root may write whatever the mode says, and then no refusal could be seen. The skip
        // returns from this lambda.
        if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into a folder of mode 0555";
        const DataDirResult entered = enterDataDir(locked / "ravo");
        EXPECT_EQ(entered.fault, DataDirFault::NoPermission);
        // The missing child is what was asked for, but the culprit is the existing parent that
        // refuses it.
        EXPECT_EQ(entered.culprit, locked);
        // The folder itself, there already, takes no new file.
        const DataDirResult inside = enterDataDir(locked);
        EXPECT_EQ(inside.fault, DataDirFault::NoPermission);
        EXPECT_EQ(inside.culprit, locked);
        // A file left behind by a trial write would show here.
        EXPECT_TRUE(fs::is_empty(locked));
    });
}

TEST_F(DataDir, AFolderThatTakesNoNewFileButHoldsAWritableIniTxtIsEntered)
{
    const fs::path locked = root_ / "locked";
    // The folder starts out writable so that ini.txt can be put in it; its write bits are taken
    // away afterwards.
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    std::ofstream(locked / "ini.txt") << "1\r\n";
    // Everyone may read and write the file, so the folder's own mode is the one obstacle left.
    fs::permissions(locked / "ini.txt", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                           fs::perms::others_exec));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    asNobody(root_, [&] {
        if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into a folder of mode 0555";
        // Its files are then told one by one, as for the current directory.
        EXPECT_TRUE(enterDataDir(locked));
        EXPECT_TRUE(fs::equivalent(fs::current_path(), locked));
    });
}

TEST_F(DataDir, ANameThatIsNotUtf8IsMadeWithItsOwnBytes)
{
    // The bytes ff and fe occur nowhere in UTF-8, and d1 lacks the byte that must follow it, so a
    // trip through text would change the name.
    const std::string name = "\xff\xfe-\xd1";
    ASSERT_TRUE(enterDataDir(root_ / name));
    // The whole listing is compared, so a second folder under a converted name would fail too.
    EXPECT_EQ(everythingUnder(root_), std::vector<fs::path>{root_ / name});
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root_ / name));
}

}  // namespace
}  // namespace ravo
