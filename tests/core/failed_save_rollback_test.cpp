// A save that fails takes back its own bytes and nothing else, also beside
// a program that appends to save.txt without the games' lock: what that one
// added while the save failed stays, even when it reads like the save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "case_name.h"
#include "file_size_limit.h"
#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/line_file.h"
#include "storage/save_line.h"

namespace ravo {
namespace {

using testing::FileSizeLimit;
using testing::rotatedDeal;
using testing::ScratchDir;

std::string earlier() { return makeSaveLine(rotatedDeal(40), "earlier") + "\r\n"; }
// The other program's line: the same deal as the failing save, so that a
// beginning of it reads exactly like a beginning of the save.
std::string theirs() { return makeSaveLine(rotatedDeal(18), "w6s408-other") + "\r\n"; }
std::string ours() { return makeSaveLine(rotatedDeal(18), "w2s102-ours"); }

struct RollbackCase {
    const char* name;
    std::string before;       // save.txt when the save starts
    std::string written;      // what the save writes, line end not counted
    std::size_t bytesLetOut;  // how much of it the file-size limit lets through
    std::string addedMeanwhile;  // by the other program, after the failure
    std::string addedAfter;      // by it, after the rollback
    std::string expected;
};
using ravo::testing::PrintTo;

class FailedSaveRollback : public ::testing::TestWithParam<RollbackCase> {};

TEST_P(FailedSaveRollback, CutsOnlyWhatTheSaveItselfWrote)
{
    const RollbackCase& c = GetParam();
    ScratchDir dir;
    dir.write(kSaveFile, c.before);
    LineFile file;
    ASSERT_TRUE(file.open(dir / kSaveFile, LineFile::Mode::Append));
    const int lockless = ::open((dir / kSaveFile).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(lockless, 0);
    {
        FileSizeLimit limit(c.before.size() + c.bytesLetOut);
        EXPECT_FALSE(file.writeLine(c.written));
    }
    ASSERT_EQ(dir.read(kSaveFile), c.before + (c.written + "\r\n").substr(0, c.bytesLetOut));
    if (!c.addedMeanwhile.empty()) {
        ASSERT_EQ(::write(lockless, c.addedMeanwhile.data(), c.addedMeanwhile.size()),
                  static_cast<ssize_t>(c.addedMeanwhile.size()));
    }
    const bool undone = file.undoLastWrite();
    if (!c.addedAfter.empty()) {
        ASSERT_EQ(::write(lockless, c.addedAfter.data(), c.addedAfter.size()),
                  static_cast<ssize_t>(c.addedAfter.size()));
    }
    ::close(lockless);
    EXPECT_EQ(dir.read(kSaveFile), c.expected);
    EXPECT_EQ(undone, c.bytesLetOut == 0 || c.addedMeanwhile.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BesideALocklessWriter, FailedSaveRollback,
    ::testing::Values(
        // Its own part-line, with nothing after it, goes.
        RollbackCase{"PartOfItsLineIsCutBack", earlier(), ours(), 60, "", "", earlier()},
        // Nothing of it got out; the other's line, half there as the save
        // looks, begins with the same deal.
        RollbackCase{"NothingWrittenALineBegunMeanwhileStays", earlier(), ours(), 0, theirs().substr(0, 52),
                     theirs().substr(52), earlier() + theirs()},
        // The save saw the other's line up to its CR and began with the LF.
        RollbackCase{"NothingWrittenTheLineEndGivenMeanwhileStays", earlier() + theirs().substr(0, theirs().size() - 1),
                     "\n" + ours(), 0, "\n", theirs(), earlier() + theirs() + theirs()},
        // Bytes after its own, even its own line's rest, are not its own.
        RollbackCase{"PartWrittenWhatFollowsItStays", earlier(), ours(), 60, (ours() + "\r\n").substr(60), "",
                     earlier() + ours() + "\r\n"}),
    ravo::testing::CaseName());

}  // namespace
}  // namespace ravo
