// Data files that are not regular files, or that hold far more than a line:
// nothing may block, grow without bound, or be touched again once refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "case_name.h"
#include "file_size_limit.h"
#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/line_file.h"
#include "storage/load_browser.h"
#include "storage/save_line.h"
#include "storage/save_store.h"

namespace ravo {

// gtest finds this printer by argument-dependent lookup, so it has to stand in ravo itself,
// outside the unnamed namespace below.
void PrintTo(const StorageProblem& p, std::ostream* os) { *os << p.file << " fault " << static_cast<int>(p.fault); }

namespace {

namespace fs = std::filesystem;
using testing::rotatedDeal;
using testing::FileSizeLimit;
using testing::ScratchDir;

enum class Kind { Fifo, Directory, DevZero };

struct BadFileCase {
    const char* name;
    const char* file;
    Kind kind;
};
using ravo::testing::PrintTo;

// The name must still be free, as mkfifo and create_symlink fail on one that exists. A failed
// ASSERT_EQ leaves just this helper; the calling test goes on.
void makeBad(const ScratchDir& dir, const char* file, Kind kind)
{
    const fs::path path = dir / file;
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero gives bytes
    // without end and without a line feed. A plain open would hang on the one, an unbounded line
    // read on the other.
    switch (kind) {
    case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Kind::Directory: fs::create_directory(path); break;
    case Kind::DevZero: fs::create_symlink("/dev/zero", path); break;
    }
}

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, IsRefusedAtOnceNamedAtStartUpAndNeverOpenedAgain)
{
    const BadFileCase& c = GetParam();
    ScratchDir dir;
    const std::string saved = makeSaveLine(rotatedDeal(3), "kept") + "\r\n";
    // When save.txt is the file under test it must stay absent here, or makeBad could not put its
    // own object under that name.
    if (std::string(c.file) != kSaveFile) dir.write(kSaveFile, saved);
    makeBad(dir, c.file, c.kind);

    DataFiles files(dir.path());
    // In the ini.txt cases the bad file is met here, before openAtStartup, yet it must still
    // appear in started.problems. In the others ini.txt does not exist, which also gives nullopt
    // but is no problem to report.
    EXPECT_EQ(files.readIniLine(), std::nullopt);
    const StartupResult started = files.openAtStartup();
    bool named = false;
    for (const StorageProblem& p : started.problems) {
        EXPECT_EQ(p.file, std::string(c.file)) << "only the bad file is named";
        named = named || (p.file == std::string(c.file) && p.fault == FileFault::NotAFile);
    }
    EXPECT_TRUE(named) << "the bad file is named as not a regular file";

    // The load dialog through the same gate: it opens at once, and offers
    // what save.txt holds unless save.txt is the bad file.
    {
        LoadBrowser browser(files.gate());
        browser.open();
        // None means that an entry was found, here the one named "kept". A bad load.txt does not
        // disturb the listing: its fault is asked for separately, after close.
        EXPECT_EQ(browser.next(), std::string(c.file) == kSaveFile ? BrowseNotice::EndOfList : BrowseNotice::None);
        browser.close();
        if (std::string(c.file) == kLoadFile) {
            EXPECT_EQ(browser.handOverFault(), FileFault::NotAFile);
        }
    }

    // Once refused, the name is not opened again in this run, even when a
    // regular file has taken its place meanwhile.
    fs::remove(dir / c.file);
    // This is a regular file with a readable line, which in ini.txt would even name English, so
    // the refusals below can come only from what was remembered about the name.
    dir.write(c.file, "1\r\n");
    LineFile probe;
    EXPECT_EQ(files.gate().open(probe, c.file, LineFile::Mode::Read).fault, FileFault::NotAFile);
    if (std::string(c.file) == kIniFile) {
        EXPECT_FALSE(files.writeIni(Language::English));
    }
    if (std::string(c.file) == kSaveFile) {
        EXPECT_EQ(saveLayout(files, rotatedDeal(1), "new").fault, FileFault::NotAFile);
    }
    files.unload(Language::Russian);
    if (std::string(c.file) != kSaveFile) {
        EXPECT_EQ(dir.read(kSaveFile), saved) << "nothing already saved is lost";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDataFile, BadFile,
    ::testing::Values(BadFileCase{"IniFifo", kIniFile, Kind::Fifo}, BadFileCase{"IniDevZero", kIniFile, Kind::DevZero},
                      BadFileCase{"IniDirectory", kIniFile, Kind::Directory},
                      BadFileCase{"SaveFifo", kSaveFile, Kind::Fifo},
                      BadFileCase{"SaveDevZero", kSaveFile, Kind::DevZero},
                      BadFileCase{"SaveDirectory", kSaveFile, Kind::Directory},
                      BadFileCase{"Save1Fifo", kSave1File, Kind::Fifo},
                      BadFileCase{"Save1DevZero", kSave1File, Kind::DevZero},
                      BadFileCase{"LoadFifo", kLoadFile, Kind::Fifo},
                      BadFileCase{"LoadDevZero", kLoadFile, Kind::DevZero},
                      BadFileCase{"LoadDirectory", kLoadFile, Kind::Directory}),
    ravo::testing::CaseName());

TEST(BoundedRead, ALineIsKeptUpToTheCapAndMarkedWhenItGoesOn)
{
    ScratchDir dir;
    const std::string exact(kMaxLineBytes, 'x');
    // Four lines: one of exactly kMaxLineBytes, one a byte longer, one starting with the bytes of
    // a byte-order mark, and one ended by the end of the file instead of CR LF.
    dir.write("lines.txt", exact + "\r\n" + exact + "y\r\n" + "\xEF\xBB\xBFnot first\r\nlast");
    LineFile file;
    ASSERT_TRUE(file.open(dir / "lines.txt", LineFile::Mode::Read));
    auto line = file.readTextLine();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->overlong) << "a CR LF after exactly the cap is a line end, not more";
    EXPECT_EQ(line->bytes, exact);
    line = file.readTextLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->overlong);
    // The y past the cap is dropped and the rest of that line is consumed with it, so the next
    // read starts at the third line.
    EXPECT_EQ(line->bytes.size(), kMaxLineBytes);
    // Only the file's very start may hold a byte-order mark.
    EXPECT_EQ(file.readLine(), "\xEF\xBB\xBFnot first");
    EXPECT_EQ(file.readLine(), "last");
    EXPECT_EQ(file.readLine(), std::nullopt);
}

TEST(BoundedRead, AByteOrderMarkAtTheStartIsSkipped)
{
    ScratchDir dir;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 1 would become part of the escape before it.
    dir.write(kIniFile, "\xEF\xBB\xBF" "1\r\n");
    DataFiles files(dir.path());
    EXPECT_EQ(iniLanguage(files.readIniLine()), Language::English);
}

TEST(BoundedRead, IniTxtIsReadOnlyAFewBytesFar)
{
    ScratchDir dir;
    dir.write(kIniFile, "1" + std::string(1 << 20, ' ') + "\r\n");
    DataFiles files(dir.path());
    const std::optional<std::string> line = files.readIniLine();
    ASSERT_TRUE(line);
    EXPECT_LE(line->size(), kMaxIniBytes);
    // What was kept is a 1 followed by blanks. That is not exactly "1", so cutting the line short
    // must not turn it into English.
    EXPECT_EQ(iniLanguage(line), Language::Russian);
}

TEST(BoundedRead, AnOverlongSavedLineIsPassedOverAndTheRestStillLoads)
{
    ScratchDir dir;
    // The name alone is kMaxLineBytes long, so the line passes the cap whatever the length of the
    // deal. The first next() below must then land on "after", with no notice for the line skipped.
    const std::string huge = rotatedDeal(1) + ", " + std::string(kMaxLineBytes, 'n') + ", ";
    dir.write(kSaveFile, huge + "\r\n" + makeSaveLine(rotatedDeal(2), "after") + "\r\n");
    LoadBrowser browser(dir.path());
    ASSERT_TRUE(browser.open());
    EXPECT_EQ(browser.next(), BrowseNotice::None);
    EXPECT_EQ(browser.fields().shownName, "after");
    EXPECT_EQ(browser.next(), BrowseNotice::EndOfList);
}

TEST(StdinLimit, ReadingStopsAtTheLimitAndSaysSo)
{
    LineFile in;
    ASSERT_TRUE(in.open("/dev/zero", LineFile::Mode::Read) == false);
    EXPECT_EQ(in.fault(), FileFault::NotAFile);
    const int fd = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(fd, 0);
    in.adopt(fd);
    in.limitTotal(1 << 20);
    int lines = 0;
    while (auto line = in.readTextLine()) {
        EXPECT_TRUE(line->overlong);
        ++lines;
    }
    // Zeros hold no line feed, so the first line runs on until the total of 1 << 20 = 1048576
    // bytes is used up and comes back overlong. The next read gives nothing, which leaves the
    // count at 1.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(in.stoppedAtLimit());
    in.close();
    ::close(fd);
}

TEST(FailedSave, LeavesSaveTxtExactlyAsItWasBefore)
{
    ScratchDir dir;
    const std::string earlier = makeSaveLine(rotatedDeal(4), "earlier");  // torn: no line end yet
    dir.write(kSaveFile, earlier);
    DataFiles files(dir.path());
    ASSERT_TRUE(files.openAtStartup());
    ASSERT_TRUE(files.reopenSaveForAppend());
    SaveResult result;
    {
        // With 95 bytes of room, the CR LF that completes the torn line fits and 93 bytes of the
        // new line after it, but not the whole line. The save thus fails midway and has something
        // to undo. The limit ends with this block, before the next save.
        FileSizeLimit limit(earlier.size() + 95);
        result = saveLayout(files, rotatedDeal(5), "lost");
    }
    EXPECT_EQ(result.outcome, SaveOutcome::CannotWrite);
    EXPECT_EQ(result.fault, FileFault::CannotWrite);
    EXPECT_EQ(dir.read(kSaveFile), earlier) << "no part of the failed line, nor the line end before it, stays";

    // The next save, with room again, goes on from there.
    ASSERT_TRUE(files.reopenSaveForAppend());
    EXPECT_EQ(saveLayout(files, rotatedDeal(6), "next").outcome, SaveOutcome::Saved);
    EXPECT_EQ(dir.read(kSaveFile), earlier + "\r\n" + makeSaveLine(rotatedDeal(6), "next") + "\r\n");
}

TEST(StartUpProblems, NameOnlyTheFilesThatCannotBeUsed)
{
    ScratchDir dir;
    fs::create_directory(dir / kSave1File);
    DataFiles files(dir.path());
    const StartupResult started = files.openAtStartup();
    EXPECT_EQ(started.problems, (std::vector<StorageProblem>{{kSave1File, FileFault::NotAFile}}));
    EXPECT_FALSE(files.writeSave1(rotatedDeal(0)));
    EXPECT_TRUE(files.writeIni(Language::English));
    EXPECT_TRUE(files.reopenSaveForAppend());
    EXPECT_EQ(saveLayout(files, rotatedDeal(0), "fine").outcome, SaveOutcome::Saved);
    files.unload(Language::English);
    // The usual remove calls delete an empty directory as readily as a file, and this one is
    // empty, so its survival has to be checked.
    EXPECT_TRUE(fs::is_directory(dir / kSave1File)) << "a directory in the way is not removed";
}

TEST(StartUpProblems, UnderAPlainFileEveryFileIsNamedIniTxtToo)
{
    ScratchDir dir;
    dir.write("plain", "x");
    DataFiles files(dir / "plain");
    const StartupResult started = files.openAtStartup();
    std::vector<std::string> named;
    for (const StorageProblem& p : started.problems) named.push_back(p.file);
    // A path through a regular file fails with ENOTDIR, unlike a file that is merely absent, so
    // ini.txt is reported here although a fresh directory without it starts cleanly. The
    // comparison also fixes the order of the list.
    EXPECT_EQ(named, (std::vector<std::string>{kIniFile, kSave1File, kSaveFile, kLoadFile}));
}

}  // namespace
}  // namespace ravo
