// ini.txt replaced whole: a write that stops halfway leaves the old file,
// a link keeps its target, and a folder that takes no new file still lets
// a writable ini.txt be written.
#include "storage/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "as_nobody.h"
#include "case_name.h"
#include "file_size_limit.h"
#include "scratch_dir.h"
#include "storage/data_files.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;
using ravo::testing::FileSizeLimit;
using ravo::testing::PrintTo;
using ravo::testing::ScratchDir;

struct CutCase {
    const char* name;
    rlim_t bytesAllowed;  // how far the write gets
};

class CutShort : public ::testing::TestWithParam<CutCase> {};

// A write that stops, as when the program is killed or the disk fills in
// its middle: ini.txt still holds the language it held, and no copy stays.
TEST_P(CutShort, LeavesTheOldIniTxtWhole)
{
    ScratchDir dir;
    dir.write(kIniFile, "2\r\n");
    DataFiles files(dir.path());
    FileResult written;
    {
        FileSizeLimit limit(GetParam().bytesAllowed);
        written = files.writeIni(Language::English);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.read(kIniFile), "2\r\n");
    EXPECT_FALSE(fs::exists(dir / "ini.txt.new"));
    EXPECT_EQ(iniLanguage(files.readIniLine()), Language::Russian);
    // With room again the next write goes through.
    EXPECT_TRUE(files.writeIni(Language::English));
    EXPECT_EQ(dir.read(kIniFile), "1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Writes, CutShort,
                         ::testing::Values(CutCase{"NothingWritten", 0}, CutCase{"OneByteOfThree", 1},
                                           CutCase{"AllButTheLineEnd", 2}),
                         ravo::testing::CaseName());

struct LinkCase {
    const char* name;
    const char* link;    // what ini.txt points to
    const char* target;  // the file that ends up written, in the scratch folder
};

class LinkedIniTxt : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedIniTxt, StaysALinkAndItsTargetIsReplaced)
{
    const LinkCase& c = GetParam();
    ScratchDir dir;
    fs::create_directory(dir / "elsewhere");
    dir.write("elsewhere/lang.txt", "2\r\n");
    fs::create_symlink("elsewhere/lang.txt", dir / "middle");
    fs::create_symlink(c.link, dir / kIniFile);
    const fs::path linkBefore = fs::read_symlink(dir / kIniFile);

    DataFiles files(dir.path());
    ASSERT_TRUE(files.writeIni(Language::English));

    EXPECT_TRUE(fs::is_symlink(dir / kIniFile));
    EXPECT_EQ(fs::read_symlink(dir / kIniFile), linkBefore);
    EXPECT_EQ(dir.read(c.target), "1\r\n");
    EXPECT_EQ(iniLanguage(files.readIniLine()), Language::English);
    for (const char* folder : {".", "elsewhere"})
        for (const auto& entry : fs::directory_iterator(dir / folder))
            EXPECT_EQ(entry.path().string().find(kReplacementSuffix), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedIniTxt,
    ::testing::Values(LinkCase{"Relative", "elsewhere/lang.txt", "elsewhere/lang.txt"},
                      LinkCase{"ThroughAnotherLink", "middle", "elsewhere/lang.txt"},
                      // Written as before: the file the link names is made.
                      LinkCase{"ToAFileNotYetThere", "elsewhere/new.txt", "elsewhere/new.txt"}),
    ravo::testing::CaseName());

TEST(ReplacedIniTxt, KeepsItsPermissionsAndTakesTheCopyLeftByAKilledRun)
{
    ScratchDir dir;
    dir.write(kIniFile, "2\r\n");
    fs::permissions(dir / kIniFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    dir.write("ini.txt.new", "");  // where a run killed before its rename left it
    DataFiles files(dir.path());

    ASSERT_TRUE(files.writeIni(Language::English));

    EXPECT_EQ(dir.read(kIniFile), "1\r\n");
    EXPECT_EQ(fs::status(dir / kIniFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(dir / "ini.txt.new"));
}

TEST(ReplacedIniTxt, WhatIsNoRegularFileIsRefusedUntouched)
{
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_symlink("pipe", dir / kIniFile);
    EXPECT_EQ(replaceLines(dir / kIniFile, {"1"}).fault, FileFault::NotAFile);
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_symlink(dir / kIniFile));
    EXPECT_FALSE(fs::exists(dir / "pipe.new"));
}

using ravo::testing::asNobody;

TEST(ReplacedIniTxt, InAFolderThatTakesNoNewFileAWritableIniTxtIsWrittenInPlace)
{
    ScratchDir dir;
    const fs::path folder = dir / "read_only";
    fs::create_directory(folder);
    const fs::path ini = folder / kIniFile;
    {
        std::ofstream(ini, std::ios::binary) << "2\r\n";
    }
    fs::permissions(ini, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    asNobody(dir.path(), [&] {
        if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into a folder of mode 0555";
        DataFiles files(folder);
        EXPECT_TRUE(files.writeIni(Language::English));
        EXPECT_EQ(iniLanguage(files.readIniLine()), Language::English);
        EXPECT_TRUE(files.writeIni(Language::Russian));
        EXPECT_EQ(iniLanguage(files.readIniLine()), Language::Russian);
    });
    fs::permissions(folder, fs::perms::owner_all);
    std::ifstream in(ini, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "2\r\n");
    EXPECT_FALSE(fs::exists(folder / "ini.txt.new"));
}

TEST(ReplacedIniTxt, AnIniTxtThatMayNotBeWrittenIsLeftAsItIs)
{
    ScratchDir dir;
    dir.write(kIniFile, "2\r\n");
    fs::permissions(dir / kIniFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    asNobody(dir.path(), [&] {
        if (::access((dir / kIniFile).c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes a file of mode 0444";
        DataFiles files(dir.path());
        EXPECT_EQ(files.writeIni(Language::English).fault, FileFault::NoAccess);
    });
    EXPECT_EQ(dir.read(kIniFile), "2\r\n");
}

}  // namespace
}  // namespace ravo

namespace ravo {
namespace {

// Two games in one folder switching language at once: every write they are
// told went through did, and ini.txt always holds one whole line of theirs.
TEST(ReplaceLinesFromTwoGames, EveryWriteGoesThroughAndTheFileIsAlwaysWhole)
{
    ScratchDir dir;
    dir.write(kIniFile, "2\r\n");
    constexpr int kWriters = 4;
    constexpr int kWrites = 400;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < kWrites; ++i)
                if (!replaceLines(dir / kIniFile, {w % 2 ? "1" : "2"})) ++failed;
            ::_exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int torn = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = dir.read(kIniFile);
        if (text != "1\r\n" && text != "2\r\n") ++torn;
    }
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer was told a write failed";
    }
    EXPECT_EQ(torn, 0);
    EXPECT_FALSE(fs::exists(dir / "ini.txt.new"));
}

}  // namespace
}  // namespace ravo
