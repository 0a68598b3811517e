// The record's file when it is not what it should be: damaged, not a
// database, not a file, not writable, or on a full disk. Every case
// answers an error, at the open or at the first read that meets it, and
// leaves the file's bytes as they were.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "as_nobody.h"
#include "case_name.h"
#include "file_size_limit.h"
#include "record_fixture.h"
#include "scratch_dir.h"

namespace ravo::record {
namespace {

namespace fs = std::filesystem;
using ravo::testing::asNobody;
using ravo::testing::FileSizeLimit;
using ravo::testing::ScratchDir;
using namespace record::testing;

// A record of a few finished games, closed, so that its log is folded in.
void writeGames(const fs::path& file, int count)
{
    auto record = openRecord(file);
    ASSERT_TRUE(record);
    const Step move = firstMoveOf(1);
    for (int g = 0; g < count; ++g) {
        const auto id = record->startGame(factsOf(static_cast<std::uint32_t>(g + 1)), g, move);
        ASSERT_TRUE(id);
        for (int k = 0; k < 10; ++k) ASSERT_TRUE(record->addStep(*id, move));
        ASSERT_TRUE(record->finish(*id, Result::Won, g + 5));
    }
}

void overwrite(const fs::path& file, std::uintmax_t offset, std::size_t count, char with)
{
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(offset));
    f << std::string(count, with);
}

// Opens the record in a child, so that a hang is seen as one: the child is
// killed after `seconds`. Answers the error and words, or a note of the hang.
GameRecord::Opened openWithin(const fs::path& file, int seconds)
{
    int fds[2];
    if (::pipe(fds) != 0) return {nullptr, OpenError::None, "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const GameRecord::Opened opened = GameRecord::open(file);
        const std::string line = std::to_string(static_cast<int>(opened.error)) + " " + opened.detail;
        [[maybe_unused]] const ssize_t n = ::write(fds[1], line.data(), line.size());
        std::_Exit(0);
    }
    ::close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ::close(fds[0]);
            return {nullptr, OpenError::None, "the open hung"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string line;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) line.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    if (!WIFEXITED(status) || line.empty()) return {nullptr, OpenError::None, "the open crashed"};
    const std::size_t blank = line.find(' ');
    return {nullptr, static_cast<OpenError>(std::stoi(line.substr(0, blank))), line.substr(blank + 1)};
}

enum class Bad {
    Text,             // a text file
    HeaderOverwritten,
    PageOverwritten,  // a b-tree page of the games wholly overwritten
    CutShort,         // the last pages gone
    Fifo,
    FifoAsLog,        // a FIFO where SQLite keeps the log
    Folder,
    LinkToFifo,
};

struct BadCase {
    const char* name;
    Bad bad;
    OpenError error;
    const char* words;  // part of the detail
};
using ravo::testing::PrintTo;

void makeBad(const fs::path& file, Bad bad)
{
    switch (bad) {
    case Bad::Text: {
        std::ofstream(file, std::ios::binary) << std::string(5000, 'x') << "\n";
        break;
    }
    case Bad::HeaderOverwritten:
        writeGames(file, 20);
        overwrite(file, 0, 16, 'Z');
        break;
    case Bad::PageOverwritten:
        writeGames(file, 200);
        // Page 3 onwards hold the tables (1 is the schema, 2 the id counter).
        overwrite(file, 4096 * 3, 4096, '\x5a');
        break;
    case Bad::CutShort:
        writeGames(file, 200);
        fs::resize_file(file, fs::file_size(file) / 2);
        break;
    case Bad::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
    case Bad::FifoAsLog: {
        writeGames(file, 3);
        fs::path log = file;
        log += "-wal";
        ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
        break;
    }
    case Bad::Folder: fs::create_directory(file); break;
    case Bad::LinkToFifo: {
        fs::path fifo = file;
        fifo += ".fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        fs::create_symlink(fifo.filename(), file);
        break;
    }
    }
}

class BadRecordFile : public ::testing::TestWithParam<BadCase> {};

// Every read the game makes of the record: the words of the first that
// failed, or nothing when all went through.
std::string firstReadFailure(const GameRecord& record)
{
    const std::vector<GameSummary> games = record.games();
    if (!record.lastError().empty()) return record.lastError();
    for (const GameSummary& g : games)
        if (!record.stepsOf(g.id)) return record.lastError();
    record.keptGame();
    return record.lastError();
}

TEST_P(BadRecordFile, IsRefusedAtOnceAndLeftAsItWas)
{
    const BadCase& c = GetParam();
    ScratchDir dir;
    const fs::path file = dir / kRecordFileName;
    makeBad(file, c.bad);
    const bool regular = fs::is_regular_file(file);
    const std::string before = regular ? fingerprint(file) : "";

    const GameRecord::Opened opened = openWithin(file, 20);
    EXPECT_NE(opened.detail, "the open hung");
    EXPECT_NE(opened.detail, "the open crashed");
    if (opened.detail != "the open hung") {
        // And in this process, where the record would have been kept.
        const GameRecord::Opened here = GameRecord::open(file);
        if (c.error == OpenError::None) {
            // Damage inside: the file opens, and the reads that meet it say so.
            EXPECT_EQ(opened.error, OpenError::None) << opened.detail;
            ASSERT_TRUE(here.record) << here.detail;
            const std::string failure = firstReadFailure(*here.record);
            EXPECT_NE(failure.find(c.words), std::string::npos) << "'" << failure << "'";
        } else {
            EXPECT_EQ(opened.error, c.error) << opened.detail;
            EXPECT_NE(opened.detail.find(c.words), std::string::npos) << opened.detail;
            EXPECT_FALSE(here.record);
            EXPECT_EQ(here.error, c.error);
        }
    }
    if (regular) {
        EXPECT_EQ(fingerprint(file), before) << "the file's bytes changed";
    }
    EXPECT_EQ(fs::symlink_status(file).type(), c.bad == Bad::LinkToFifo ? fs::file_type::symlink
                                               : c.bad == Bad::Fifo      ? fs::file_type::fifo
                                               : c.bad == Bad::Folder    ? fs::file_type::directory
                                                                         : fs::file_type::regular);
}

// OpenError::None: the file opens and its reads answer the error.
const BadCase kBadCases[] = {
    {"text_file", Bad::Text, OpenError::NotADatabase, "file is not a database"},
    {"header_overwritten", Bad::HeaderOverwritten, OpenError::NotADatabase, "file is not a database"},
    {"page_overwritten", Bad::PageOverwritten, OpenError::None, "malformed"},
    {"cut_short", Bad::CutShort, OpenError::NotADatabase, "malformed"},
    {"fifo", Bad::Fifo, OpenError::NotADatabase, "not a regular file"},
    {"fifo_as_its_log", Bad::FifoAsLog, OpenError::NotADatabase, "-wal: not a regular file"},
    {"folder", Bad::Folder, OpenError::NotADatabase, "a folder"},
    {"link_to_a_fifo", Bad::LinkToFifo, OpenError::NotADatabase, "not a regular file"},
};
INSTANTIATE_TEST_SUITE_P(Record, BadRecordFile, ::testing::ValuesIn(kBadCases), ravo::testing::CaseName{});

// Root writes any file: these run as nobody, in a folder nobody owns.
class UnwritableRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = dir_ / "data";
        fs::create_directory(folder_);
        writeGames(file(), 5);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(folder_.c_str(), 65534, 65534), 0);
            for (const auto& entry : fs::recursive_directory_iterator(folder_))
                ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
        }
    }
    fs::path file() const { return folder_ / kRecordFileName; }
    ScratchDir dir_;
    fs::path folder_;
};

TEST_F(UnwritableRecord, AReadOnlyFileIsRefusedForPlayButStillRead)
{
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = fingerprint(file());
    asNobody(dir_.path(), [&] {
        if (::access(file().c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes a file of mode 0444";
        const GameRecord::Opened opened = GameRecord::open(file());
        EXPECT_EQ(opened.error, OpenError::CannotCreate);
        EXPECT_NE(opened.detail.find("readonly"), std::string::npos) << opened.detail;
        const GameRecord::Opened reader = GameRecord::open(file(), GameRecord::Access::ReadOnly);
        ASSERT_EQ(reader.error, OpenError::None) << reader.detail;
        EXPECT_EQ(reader.record->games().size(), 5u);
        EXPECT_EQ(fingerprint(file()), before);
    });
}

TEST_F(UnwritableRecord, AFolderThatTakesNoNewFileIsRefusedWhenTheLogCannotBeMade)
{
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string before = fingerprint(file());
    asNobody(dir_.path(), [&] {
        if (::access(folder_.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into a folder of mode 0555";
        const GameRecord::Opened opened = GameRecord::open(file());
        EXPECT_FALSE(opened.record);
        EXPECT_EQ(opened.error, OpenError::CannotCreate) << opened.detail;
        EXPECT_FALSE(opened.detail.empty());
        const GameRecord::Opened inNewFolder = GameRecord::open(folder_ / "sub" / kRecordFileName);
        EXPECT_EQ(inNewFolder.error, OpenError::CannotCreate);
        EXPECT_NE(inNewFolder.detail.find("Permission denied"), std::string::npos) << inNewFolder.detail;
        EXPECT_EQ(fingerprint(file()), before);
    });
}

TEST_F(UnwritableRecord, ResetWhereNoCopyCanBeMadeKeepsEveryGame)
{
    asNobody(dir_.path(), [&] {
        const GameRecord::Opened opened = GameRecord::open(file());
        ASSERT_EQ(opened.error, OpenError::None) << opened.detail;
        // The log and its index exist now; the folder takes no copy.
        ASSERT_EQ(::chmod(folder_.c_str(), 0500), 0);
        if (::access(folder_.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes into a folder of mode 0500";
        EXPECT_FALSE(opened.record->reset(1798920900));
        EXPECT_FALSE(opened.record->lastError().empty());
        EXPECT_EQ(opened.record->games().size(), 5u);
        EXPECT_FALSE(opened.record->lastResetCopy());
        ::chmod(folder_.c_str(), 0700);
        EXPECT_EQ(sqliteAnswer(file(), "SELECT count(*) FROM games"), "5");
        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_EQ(entry.path().filename().string().find(".old-"), std::string::npos) << entry.path();
    });
}

// Every game and step as the record reads them back.
std::string contentOf(const GameRecord& record)
{
    std::string content;
    for (const GameSummary& g : record.games()) {
        content += std::to_string(g.id) + " " + std::to_string(static_cast<int>(g.result)) + " " +
                   std::to_string(g.moves) + " " + std::to_string(g.undos) + " " + std::to_string(g.hints) + ":";
        if (const auto steps = record.stepsOf(g.id))
            for (const Step& step : *steps)
                content += " " + std::to_string(static_cast<int>(step.kind)) + "/" + std::to_string(step.at);
        content += "\n";
    }
    return content;
}

// A full disk, played by a file-size limit: a write of the log is cut short
// partway and then refused, as on a disk that fills up. (No small file
// system can be mounted here; SQLite's own page limit would never reach
// the system's write at all.)
TEST(RecordOnAFullDisk, TheStepIsRefusedNothingOfItIsKeptAndPlayGoesOnWithRoomAgain)
{
    ScratchDir dir;
    const fs::path file = dir / kRecordFileName;
    writeGames(file, 50);
    const Step move = firstMoveOf(1);
    // A child of its own: the limit and the signal it raises are the process's.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        auto code = [&]() -> int {
            auto record = GameRecord::open(file).record;
            if (!record) return 2;
            const auto id = record->startGame(factsOf(9), 1, move);
            if (!id) return 3;
            const std::string before = contentOf(*record);
            std::string words;
            {
                fs::path log = file;
                log += "-wal";
                // Less room than one more page of the log takes.
                const FileSizeLimit full(fs::file_size(log) + 100);
                if (record->addStep(*id, move)) return 4;
                words = record->lastError();
                if (record->startGame(factsOf(10), 2, move)) return 5;
                if (record->finish(*id, Result::Won, 3)) return 6;
            }
            if (words.empty()) return 7;
            // What SQLite does to recover may fold the log into the file;
            // what the file holds is what it held before the refused calls.
            if (contentOf(*record) != before) return 10;
            // Room again: the same game takes the step.
            if (!record->addStep(*id, move)) return 8;
            if (record->games().size() != 51) return 9;
            [[maybe_unused]] const ssize_t n = ::write(fds[1], words.data(), words.size());
            return 0;
        };
        std::_Exit(code());
    }
    ::close(fds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    char words[256] = "";
    [[maybe_unused]] const ssize_t n = ::read(fds[0], words, sizeof words - 1);
    ::close(fds[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the step where the child went wrong";
    std::printf("refused with: %s\n", words);
    EXPECT_NE(std::string(words), "");
    const auto record = openRecord(file);
    ASSERT_TRUE(record);
    EXPECT_EQ(sqliteAnswer(file, "PRAGMA integrity_check"), "ok");
    const std::vector<GameSummary> games = record->games();
    ASSERT_EQ(games.size(), 51u);
    EXPECT_EQ(games.back().moves, 2) << "the first move and the one made with room again";
    EXPECT_EQ(games.back().result, Result::InPlay);
}

}  // namespace
}  // namespace ravo::record
