/*
 * Checks the exact bytes that saveLayout leaves in save.txt and the outcome it reports. Most tests
 * build a SaveSetup, whose scratch folder and open DataFiles stand for a running game, put old
 * text in place if the case needs it, save, then read the whole file back. Comparing the whole
 * file also catches a lost earlier line or a stray byte. The last test reads lines back through a
 * LineFile without saving.
 */
#include <gtest/gtest.h>

#include <string>

#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/save_store.h"

namespace ravo {
namespace {

using testing::rotatedDeal;
using testing::ScratchDir;

// The main window's side of Save: files opened at start-up, then reopened
// by the command before the player is asked.
struct SaveSetup {
    ScratchDir dir;
    // Must stay below dir: members are built in the order declared, so the folder's path exists
    // here, and files is destroyed before dir.
    DataFiles files{dir.path()};
    SaveSetup()
    {
        // EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(files.openAtStartup());
        EXPECT_TRUE(files.reopenSaveForAppend());
    }
};

TEST(SaveStore, FirstSaveOnACleanDirectoryIsTheWholeLineWithCrLf)
{
    SaveSetup s;
    EXPECT_EQ(s.dir.read(kSaveFile), "");
    const std::string deal = rotatedDeal(0);
    EXPECT_EQ(saveLayout(s.files, deal, "abc").outcome, SaveOutcome::Saved);
    EXPECT_EQ(s.dir.read(kSaveFile), deal + ", abc, \r\n");
}

TEST(SaveStore, EmptyAnswerWritesNothing)
{
    SaveSetup s;
    const std::string before = rotatedDeal(3) + ", old, \r\n";
    s.dir.write(kSaveFile, before);
    EXPECT_EQ(saveLayout(s.files, rotatedDeal(0), "").outcome, SaveOutcome::MissingName);
    EXPECT_EQ(s.dir.read(kSaveFile), before);
}

TEST(SaveStore, EverySaveAddsALineEvenUnderTheSameName)
{
    SaveSetup s;
    const std::string a = rotatedDeal(1);
    const std::string b = rotatedDeal(2);
    EXPECT_EQ(saveLayout(s.files, a, "same").outcome, SaveOutcome::Saved);
    ASSERT_TRUE(s.files.reopenSaveForAppend());
    EXPECT_EQ(saveLayout(s.files, b, "same").outcome, SaveOutcome::Saved);
    // This save follows the last one without a reopen. The name is kept as typed, spaces and comma
    // included, so the separator's space and the name's own give the two spaces in ",  , , ".
    EXPECT_EQ(saveLayout(s.files, a, " , ").outcome, SaveOutcome::Saved);
    EXPECT_EQ(s.dir.read(kSaveFile), a + ", same, \r\n" + b + ", same, \r\n" + a + ",  , , \r\n");
}

TEST(SaveStore, ANameWithLineBreaksStaysOneLine)
{
    SaveSetup s;
    const std::string deal = rotatedDeal(4);
    EXPECT_EQ(saveLayout(s.files, deal, "two\r\nlines\n").outcome, SaveOutcome::Saved);
    // The CR LF pair turns into one space, not two, and the final LF into another, which is the
    // space before the closing comma.
    EXPECT_EQ(s.dir.read(kSaveFile), deal + ", two lines , \r\n");
}

TEST(SaveStore, NamesAreWrittenAsUtf8)
{
    SaveSetup s;
    const std::string deal = rotatedDeal(6);
    EXPECT_EQ(saveLayout(s.files, deal, "Ёлка №1").outcome, SaveOutcome::Saved);
    // The literal is split before the 1 because a hex escape takes in every hex digit that
    // follows: \x96 and 1 would be read as \x961.
    EXPECT_EQ(s.dir.read(kSaveFile), deal + ", \xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xE2\x84\x96" "1, \r\n");
}

TEST(SaveStore, ASaveIsInTheFileBeforeTheCommandReportsIt)
{
    SaveSetup s;
    const std::string deal = rotatedDeal(7);
    ASSERT_EQ(saveLayout(s.files, deal, "kept").outcome, SaveOutcome::Saved);
    // Read through a handle of its own while the window's handle stays open,
    // as another process would after this one was killed.
    EXPECT_EQ(readFirstLine(s.dir / kSaveFile), deal + ", kept, ");
}

TEST(SaveStore, ALastLineTornByACrashGetsItsLineEndFirst)
{
    const std::string earlier = rotatedDeal(8) + ", earlier, ";
    const std::string deal = rotatedDeal(9);
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"no line end", earlier, earlier + "\r\n"},
        {"CR without LF", earlier + "\r", earlier + "\r\n"},
        {"half a line", " 5, 4", " 5, 4\r\n"},
        {"whole lines", earlier + "\r\n", earlier + "\r\n"},
        {"LF only", earlier + "\n", earlier + "\n"},
    };
    for (const auto& c : cases) {
        SaveSetup s;
        // Written after SaveSetup has opened the file, so the torn end has to be noticed during
        // saveLayout, not at the opening.
        s.dir.write(kSaveFile, c.before);
        ASSERT_EQ(saveLayout(s.files, deal, "new").outcome, SaveOutcome::Saved) << c.what;
        EXPECT_EQ(s.dir.read(kSaveFile), c.after + deal + ", new, \r\n") << c.what;
    }
}

// Another game stuck in the middle of a save (stopped, or hung on its
// disk) keeps save.txt's lock: this game gives up after a while rather
// than freeze, and writes nothing.
TEST(SaveStore, AGameStuckHoldingTheLockIsWaitedForOnlySoLong)
{
    SaveSetup s;
    const std::string before = rotatedDeal(3) + ", old, \r\n";
    s.dir.write(kSaveFile, before);
    LineFile stuck;
    ASSERT_TRUE(stuck.open(s.dir / kSaveFile, LineFile::Mode::Append));
    // Both handles are in this one process, so the test relies on a lock that belongs to the open
    // handle; a lock owned by the process would not hold the save back.
    ASSERT_TRUE(stuck.lock(LineFile::Lock::Exclusive));
    const SaveResult result = saveLayout(s.files, rotatedDeal(4), "waits");
    EXPECT_EQ(result.outcome, SaveOutcome::CannotWrite);
    EXPECT_EQ(result.fault, FileFault::CannotWrite);
    EXPECT_EQ(s.dir.read(kSaveFile), before);
    stuck.close();
    // Closing the other handle frees the lock, and the same DataFiles saves again without a reopen
    // after its failed try.
    EXPECT_EQ(saveLayout(s.files, rotatedDeal(4), "then").outcome, SaveOutcome::Saved);
    EXPECT_EQ(s.dir.read(kSaveFile), before + rotatedDeal(4) + ", then, \r\n");
}

TEST(SaveStore, ASaveThatCannotBeWrittenSaysSo)
{
    ScratchDir dir;
    DataFiles files(dir / "missing-directory");
    EXPECT_FALSE(files.reopenSaveForAppend());
    // Called although the reopen failed: with no file to write to, the save must still return an
    // outcome.
    EXPECT_EQ(saveLayout(files, rotatedDeal(0), "name").outcome, SaveOutcome::CannotWrite);
}

TEST(SaveStore, ReadAllLinesGivesEveryLineWithoutLineEnds)
{
    ScratchDir dir;
    // Covers a CR LF end, an empty line, a bare LF and a last line with no end; the empty line
    // counts as an entry, so four come back.
    dir.write(kSaveFile, "one\r\n\r\ntwo\nthree");
    LineFile file;
    ASSERT_TRUE(file.open(dir / kSaveFile, LineFile::Mode::Read));
    EXPECT_EQ(readAllLines(file), (std::vector<std::string>{"one", "", "two", "three"}));
}

}  // namespace
}  // namespace ravo
