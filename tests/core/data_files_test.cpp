/*
 * Checks what the data files hold on disk from start-up to unload: scratch files are emptied and
 * later removed, saved layouts stay, and the language is stored as one line. The tests put bytes
 * in a directory of their own, drive a DataFiles object on it, and read the results back through
 * separate streams, often while its handles are still open, so a write left in a buffer would
 * show. Saves and deals need openAtStartup first, while ini.txt is read and written without it.
 * The last tests repeat the operations where nothing can be written and expect plain failure
 * results.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "case_name.h"
#include "scratch_dir.h"
#include "storage/data_files.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;
using ravo::testing::PrintTo;

// Gives nullopt for a file that cannot be opened and an empty string for one that is there but
// empty; the tests rely on that difference. Binary mode keeps CR LF as it is.
std::optional<std::string> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // Inserting an empty buffer sets failbit on out, which does no harm: str() still gives the
    // empty string.
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// Each test gets a directory of its own, removed afterwards.
class DataFilesDir : public ::testing::Test {
protected:
    fs::path file(const char* name) const { return scratch / name; }

    testing::ScratchDir scratch;
    // Bound to a member of scratch, so it must be declared after it: members are initialised in
    // order of declaration.
    const fs::path& dir = scratch.path();
};

using StartUp = DataFilesDir;

TEST_F(StartUp, EmptiesTheScratchFilesLeftOverAndKeepsTheSavedLayouts)
{
    writeBytes(file("save1.txt"), " 1, 2, 3\r\n");
    writeBytes(file("load.txt"), " 4, 5, 6\r\n");
    writeBytes(file("save.txt"), " 7, 8, old, \r\n");
    DataFiles files(dir);

    EXPECT_TRUE(files.openAtStartup());

    EXPECT_EQ(bytesOf(file("save1.txt")), "");
    EXPECT_EQ(bytesOf(file("load.txt")), "");
    EXPECT_EQ(bytesOf(file("save.txt")), " 7, 8, old, \r\n");
    // save.txt is open for appending: a save goes after what is there.
    EXPECT_TRUE(files.saveFile().writeLine(" 9, new, "));
    EXPECT_EQ(bytesOf(file("save.txt")), " 7, 8, old, \r\n 9, new, \r\n");
}

TEST_F(StartUp, CreatesTheThreeFilesInAFreshDirectoryButNotIniTxt)
{
    DataFiles files(dir);

    EXPECT_TRUE(files.openAtStartup());

    EXPECT_EQ(bytesOf(file("save1.txt")), "");
    EXPECT_EQ(bytesOf(file("save.txt")), "");
    EXPECT_EQ(bytesOf(file("load.txt")), "");
    EXPECT_FALSE(fs::exists(file("ini.txt")));
}

TEST_F(StartUp, ReportsAnyOneFileThatCannotBeOpened)
{
    for (const char* blocked : {"save1.txt", "save.txt", "load.txt"}) {
        // Clears what the round before left, including its blocking directory, which fs::remove
        // can delete because it is empty.
        for (const char* name : {"save1.txt", "save.txt", "load.txt"}) fs::remove(file(name));
        ASSERT_TRUE(fs::create_directory(file(blocked)));  // a directory cannot be opened as a file
        DataFiles files(dir);
        EXPECT_FALSE(files.openAtStartup()) << blocked;
    }
}

using Save1 = DataFilesDir;

TEST_F(Save1, HoldsExactlyOneLineTheLastDealReplacingTheOneBefore)
{
    writeBytes(file("save.txt"), "kept\r\n");
    DataFiles files(dir);
    ASSERT_TRUE(files.openAtStartup());

    EXPECT_TRUE(files.writeSave1(" 17, 3, 48"));
    EXPECT_EQ(bytesOf(file("save1.txt")), " 17, 3, 48\r\n") << "on disk while the handle is open";
    // The second line is shorter on purpose: 7 bytes with its CR LF against 12. Overwriting
    // without truncating would leave the last 5 bytes of the first deal behind.
    EXPECT_TRUE(files.writeSave1(" 5, 2"));
    EXPECT_EQ(bytesOf(file("save1.txt")), " 5, 2\r\n");

    EXPECT_EQ(bytesOf(file("save.txt")), "kept\r\n");
    EXPECT_EQ(bytesOf(file("load.txt")), "");
}

struct UnloadCase {
    const char* name;
    Language language;
    const char* ini;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one from DataFilesDir.
class Unload : public DataFilesDir, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(Unload, StoresTheLanguageRemovesTheScratchFilesAndKeepsSaveTxt)
{
    // The second line must go as well, and so must it in the Russian case, where the first line
    // already has the right value.
    writeBytes(file("ini.txt"), "2\r\nsomething else\r\n");
    writeBytes(file("save.txt"), " 1, 2, name, \r\n");
    {
        DataFiles files(dir);
        ASSERT_TRUE(files.openAtStartup());
        ASSERT_TRUE(files.writeSave1(" 3, 4"));

        EXPECT_TRUE(files.unload(GetParam().language));

        EXPECT_EQ(bytesOf(file("ini.txt")), GetParam().ini);
        EXPECT_FALSE(fs::exists(file("save1.txt")));
        EXPECT_FALSE(fs::exists(file("load.txt")));
        EXPECT_EQ(bytesOf(file("save.txt")), " 1, 2, name, \r\n");
    }
    EXPECT_FALSE(fs::exists(file("save1.txt"))) << "nothing comes back when the files are released";
    EXPECT_FALSE(fs::exists(file("load.txt")));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Unload,
                         ::testing::Values(UnloadCase{"English", Language::English, "1\r\n"},
                                           UnloadCase{"Russian", Language::Russian, "2\r\n"}),
                         ravo::testing::CaseName());

using LanguageSwitch = DataFilesDir;

TEST_F(LanguageSwitch, RewritesIniTxtAtOnce)
{
    DataFiles files(dir);
    EXPECT_TRUE(files.writeIni(Language::English));
    EXPECT_EQ(bytesOf(file("ini.txt")), "1\r\n");
    EXPECT_EQ(iniLanguage(files.readIniLine()), Language::English);
    EXPECT_TRUE(files.writeIni(Language::Russian));
    EXPECT_EQ(bytesOf(file("ini.txt")), "2\r\n");
    EXPECT_EQ(iniLanguage(files.readIniLine()), Language::Russian);
}

// ini.txt as found at start-up: English only for a first line "1" exactly.
struct IniCase {
    const char* name;
    const char* content;    // nullptr: no ini.txt at all
    const char* firstLine;  // nullptr: no line can be read
    bool english;
};

class IniTxt : public DataFilesDir, public ::testing::WithParamInterface<IniCase> {};

TEST_P(IniTxt, NamesTheLanguage)
{
    const IniCase& c = GetParam();
    if (c.content != nullptr) writeBytes(file("ini.txt"), c.content);
    DataFiles files(dir);

    const std::optional<std::string> line = files.readIniLine();

    // The missing line needs a branch of its own, as a std::string cannot be built from nullptr.
    if (c.firstLine == nullptr)
        EXPECT_EQ(line, std::nullopt);
    else
        EXPECT_EQ(line, std::string(c.firstLine));
    EXPECT_EQ(iniLanguage(line) == Language::English, c.english);
}

// "11" fails a test that looks at the first character alone, and "1 " and " 1" fail one that
// trims. An empty line is read as "" but an empty file as no line at all; neither names English.
INSTANTIATE_TEST_SUITE_P(
    FirstLines, IniTxt,
    ::testing::Values(IniCase{"One", "1\r\n", "1", true}, IniCase{"OneWithoutALineEnd", "1", "1", true},
                      IniCase{"OneThenMoreLines", "1\r\n2\r\n", "1", true},
                      IniCase{"Two", "2\r\n", "2", false}, IniCase{"EmptyLine", "\r\n", "", false},
                      IniCase{"EmptyFile", "", nullptr, false}, IniCase{"TrailingBlank", "1 \r\n", "1 ", false},
                      IniCase{"LeadingBlank", " 1\r\n", " 1", false}, IniCase{"Eleven", "11\r\n", "11", false},
                      IniCase{"OneOnTheSecondLine", "2\r\n1\r\n", "2", false},
                      IniCase{"Missing", nullptr, nullptr, false}),
    ravo::testing::CaseName());

using LoadTxt = DataFilesDir;

TEST_F(LoadTxt, GivesBackTheOneLineTheLoadDialogWroteEvenAnEmptyOne)
{
    DataFiles files(dir);
    ASSERT_TRUE(files.openAtStartup());

    // The test plays the load dialog: closeForLoad comes first, then load.txt is written from
    // outside, then readLoadLine fetches the line. The same three steps are repeated for each
    // content.
    files.closeForLoad();
    writeBytes(file("load.txt"), " 5, 48, 17\r\n");
    EXPECT_EQ(files.readLoadLine(), " 5, 48, 17");

    files.closeForLoad();
    writeBytes(file("load.txt"), "\r\n");
    EXPECT_EQ(files.readLoadLine(), "");

    // A layout whose deal part begins with a byte-order mark is handed over
    // with it; skipping it here would lay out another text than was chosen.
    files.closeForLoad();
    writeBytes(file("load.txt"), "\xEF\xBB\xBF 5, 48, 17\r\n");
    EXPECT_EQ(files.readLoadLine(), "\xEF\xBB\xBF 5, 48, 17");
}

// Runs the operations on after a failed start-up, since later calls must also cope with files that
// never opened. EXPECT rather than ASSERT lets one run show each operation that wrongly succeeds.
void expectNothingCanBeStored(DataFiles& files)
{
    EXPECT_FALSE(files.openAtStartup());
    EXPECT_FALSE(files.writeSave1(" 1, 2"));
    EXPECT_FALSE(files.reopenSaveForAppend());
    EXPECT_FALSE(files.saveFile().writeLine("lost"));
    files.closeForLoad();
    EXPECT_EQ(files.readLoadLine(), std::nullopt);
    EXPECT_FALSE(files.writeIni(Language::English));
    EXPECT_EQ(files.readIniLine(), std::nullopt);
    EXPECT_FALSE(files.unload(Language::English));
}

using UnwritablePlace = DataFilesDir;

TEST_F(UnwritablePlace, UnderARegularFileEveryOperationFailsQuietly)
{
    // A path through a regular file cannot hold files, whatever the privileges.
    writeBytes(file("not_a_directory"), "x");
    DataFiles files(dir / "not_a_directory");
    expectNothingCanBeStored(files);
    EXPECT_EQ(bytesOf(file("not_a_directory")), "x");
}

TEST_F(UnwritablePlace, AReadOnlyDirectoryEveryOperationFailsQuietly)
{
    const fs::path readOnly = dir / "read_only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere: the checks then run in a child as "nobody".
    const bool asRoot = ::geteuid() == 0;
    // The child running as nobody must be able to pass through the scratch directory to reach
    // read_only, which takes execute permission on it.
    if (asRoot) fs::permissions(dir, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    const auto checks = [&] {
        // The group is changed first: once setuid has given up root, setgid would no longer be
        // permitted.
        if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        if (std::ofstream probe(readOnly / "probe"); probe) std::_Exit(3);
        DataFiles files(readOnly);
        expectNothingCanBeStored(files);
        EXPECT_TRUE(fs::is_empty(readOnly));
        // A failed EXPECT in the child is recorded only in that process, so the exit code has to
        // carry it to the parent.
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    };
    if (!asRoot) {
        // Privileges other than being root can also override the mode. If the probe can be
        // created, the test's premise does not hold, so it cleans up and skips.
        if (std::ofstream probe(readOnly / "probe"); probe) {
            probe.close();
            fs::remove(readOnly / "probe");
            GTEST_SKIP() << "this user writes into a directory of mode 0555";
        }
        DataFiles files(readOnly);
        expectNothingCanBeStored(files);
        EXPECT_TRUE(fs::is_empty(readOnly));
        return;
    }
    // The threadsafe style starts the test program anew for the child instead of going on from a
    // bare fork, and runs this test again up to the EXPECT_EXIT. The change of user stays in that
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checks(), ::testing::ExitedWithCode(0), "") << "as nobody (2: could not become nobody, 3: "
                                                               "nobody writes there, 1: a check failed)";
}

}  // namespace
}  // namespace ravo
