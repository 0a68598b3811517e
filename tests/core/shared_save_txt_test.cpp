// Several games saving into one save.txt at once, the way two windows of the
// game share one data folder, some of them on a disk that fills up: every
// save reported done stays in the file, whole and once; a save that failed
// leaves nothing; no blank line appears. The writers are real processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "case_name.h"
#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/save_line.h"
#include "storage/save_store.h"

namespace ravo {
namespace {

namespace fs = std::filesystem;
using testing::rotatedDeal;
using testing::ScratchDir;

constexpr rlim_t kNoLimit = RLIM_INFINITY;

// Who saved it and which save it was, padded so that lines run from about
// 200 bytes to about 3 KB and many of them straddle the system's pages.
std::string saveName(int writer, int save)
{
    std::string name = "w" + std::to_string(writer) + "s" + std::to_string(save) + "-";
    name.append(static_cast<std::size_t>((writer * 977 + save * 389) % 2900), 'x');
    return name;
}
std::string saveDeal(int writer, int save) { return rotatedDeal((writer * 7 + save) % 48); }

struct WriterPlan {
    int saves;
    // Writes that would make a file longer fail beyond this many bytes, as
    // on a disk that is full for this process alone.
    rlim_t fileSizeLimit = kNoLimit;
    // Another program that appends whole lines in one write each and knows
    // nothing of the games' lock.
    bool lockless = false;
};

// A child process: one game saving again and again through the game's own
// code. Each save the game reports done is noted in `confirmed`, one name
// a line.
[[noreturn]] void runWriter(const fs::path& dir, const fs::path& confirmed, int writer, const WriterPlan& plan)
{
    const int noted = ::open(confirmed.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (noted < 0) ::_exit(2);
    if (plan.fileSizeLimit != kNoLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{plan.fileSizeLimit, plan.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    }
    DataFiles files(dir);
    const int raw = plan.lockless ? ::open((dir / kSaveFile).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC) : -1;
    for (int save = 0; save < plan.saves; ++save) {
        const std::string name = saveName(writer, save);
        if (plan.lockless) {
            const std::string line = makeSaveLine(saveDeal(writer, save), name) + "\r\n";
            if (::write(raw, line.data(), line.size()) != static_cast<ssize_t>(line.size())) continue;
        } else {
            files.reopenSaveForAppend();
            if (saveLayout(files, saveDeal(writer, save), name).outcome != SaveOutcome::Saved) continue;
        }
        const std::string note = name.substr(0, name.find('-')) + "\n";
        if (::write(noted, note.data(), note.size()) != static_cast<ssize_t>(note.size())) ::_exit(4);
    }
    ::_exit(0);
}

// A child process that keeps a disk nearly full: it fills what is left with
// a file of its own, holds it a moment, removes it, and starts again.
[[noreturn]] void runFiller(const fs::path& disk)
{
    const fs::path filler = disk / "filler";
    const std::string block(1024, 'f');
    for (unsigned round = 0;; ++round) {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + round % 7 * 300));
        ::unlink(filler.c_str());
        std::this_thread::sleep_for(std::chrono::microseconds(100 + round % 5 * 200));
    }
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The saves each writer noted as done, as "w<writer>s<save>".
std::set<std::string> confirmedSaves(const fs::path& notes)
{
    std::set<std::string> saves;
    std::istringstream in(readAll(notes));
    for (std::string line; std::getline(in, line);) saves.insert(line);
    return saves;
}

// save.txt taken line by line: how many lines are blank, which are not a
// whole line of one of the saves, and how often each save is there.
struct SaveTxtTally {
    int blank = 0;
    std::vector<std::string> foreign;
    std::map<std::string, int> saves;
    bool endsWithLineEnd = true;
};

SaveTxtTally tally(const std::string& bytes)
{
    SaveTxtTally t;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string::npos) {
            t.endsWithLineEnd = false;
            end = bytes.size();
        }
        std::string line = bytes.substr(from, end - from);
        from = end + 1;
        if (line == "\r") {
            ++t.blank;
            continue;
        }
        const std::optional<SaveLineParts> parts = line.ends_with('\r') ? splitSaveLine(line) : std::nullopt;
        int writer = -1, save = -1;
        if (parts && std::sscanf(parts->name.c_str(), "w%ds%d-", &writer, &save) == 2 &&
            line == makeSaveLine(saveDeal(writer, save), saveName(writer, save)) + "\r") {
            ++t.saves["w" + std::to_string(writer) + "s" + std::to_string(save)];
        } else {
            t.foreign.push_back(line.substr(0, 80));
        }
    }
    return t;
}

// A small disk of its own, where this machine lets a test mount one.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, const char* size) : at_(at)
    {
        fs::create_directories(at);
        const std::string options = std::string("size=") + size + ",mode=0700";
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::string("no tmpfs mount here: ") + std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (mounted_ && ::umount(at_.c_str()) != 0) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

// Lots of small writes: on a memory disk where there is one, so that the
// games meet often and the run stays short.
fs::path fastBase()
{
    std::error_code ignored;
    if (fs::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

struct SharedSaveCase {
    const char* name;
    std::vector<WriterPlan> writers;
    bool fillingDisk = false;  // on a small disk that another process keeps filling
    // With a writer that takes no lock, only what it wrote is sure to stay:
    // the games may still see its lines half written.
    bool onlyNothingLost = false;
};
using ravo::testing::PrintTo;

class SharedSaveTxt : public ::testing::TestWithParam<SharedSaveCase> {};

TEST_P(SharedSaveTxt, EverySaveReportedDoneIsThereWholeAndNothingElse)
{
    const SharedSaveCase& c = GetParam();
    ScratchDir scratch(fastBase());
    std::optional<SmallDisk> disk;
    fs::path dir = scratch.path();
    if (c.fillingDisk) {
        disk.emplace(scratch / "disk", "1m");
        if (!disk->mounted()) GTEST_SKIP() << disk->why();
        dir = scratch / "disk";
    }
    // A line saved before any of them: it must outlive every rollback.
    const std::string earlier = makeSaveLine(rotatedDeal(40), "earlier") + "\r\n";
    {
        std::ofstream out(dir / kSaveFile, std::ios::binary);
        out << earlier;
    }

    std::vector<pid_t> writers;
    for (std::size_t i = 0; i < c.writers.size(); ++i) {
        const fs::path notes = scratch / ("confirmed-" + std::to_string(i)).c_str();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) runWriter(dir, notes, static_cast<int>(i), c.writers[i]);
        writers.push_back(pid);
    }
    pid_t filler = -1;
    if (c.fillingDisk) {
        filler = ::fork();
        ASSERT_GE(filler, 0);
        if (filler == 0) runFiller(dir);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer ended with status " << status;
    }
    if (filler > 0) {
        ::kill(filler, SIGKILL);
        ::waitpid(filler, nullptr, 0);
    }

    std::set<std::string> confirmed;
    for (std::size_t i = 0; i < c.writers.size(); ++i)
        confirmed.merge(confirmedSaves(scratch / ("confirmed-" + std::to_string(i)).c_str()));
    const std::string bytes = readAll(dir / kSaveFile);
    ASSERT_TRUE(bytes.starts_with(earlier)) << "the line saved before them is gone";
    const SaveTxtTally t = tally(bytes.substr(earlier.size()));

    int lost = 0, doubled = 0, leftOver = 0;
    for (const std::string& save : confirmed) {
        const auto found = t.saves.find(save);
        if (found == t.saves.end()) ++lost;
        else if (found->second > 1) ++doubled;
    }
    for (const auto& [save, count] : t.saves)
        if (confirmed.count(save) == 0) ++leftOver;
    std::size_t attempts = 0;
    for (const WriterPlan& plan : c.writers) attempts += static_cast<std::size_t>(plan.saves);
    std::cout << confirmed.size() << " of " << attempts << " saves reported done; " << lost << " lost, "
              << t.blank << " blank lines, " << t.foreign.size() << " torn lines, " << leftOver
              << " failed saves left in the file\n";
    EXPECT_GT(confirmed.size(), 0u);
    EXPECT_EQ(lost, 0) << "saves reported done are missing";
    EXPECT_EQ(doubled, 0);
    if (c.onlyNothingLost) return;
    EXPECT_EQ(t.blank, 0) << "blank lines appeared";
    EXPECT_EQ(leftOver, 0) << "a save that failed left its line";
    EXPECT_TRUE(t.foreign.empty()) << "a torn line: " << (t.foreign.empty() ? "" : t.foreign.front());
    EXPECT_TRUE(t.endsWithLineEnd);
}

// Whether process `pid` holds an exclusive flock on the file of inode `inode`.
bool holdsWriteLock(pid_t pid, ino_t inode)
{
    std::istringstream locks(readAll("/proc/locks"));
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, device;
        long holder = 0;
        if (!(fields >> number >> kind >> mode >> access >> holder >> device)) continue;
        const std::size_t colon = device.rfind(':');
        if (kind == "FLOCK" && access == "WRITE" && holder == pid && colon != std::string::npos &&
            device.substr(colon + 1) == std::to_string(inode))
            return true;
    }
    return false;
}

// A game killed while it holds the lock, in the middle of a save, leaves no
// lock behind: the other game goes on saving, and no save either of them
// reported done is lost.
TEST(SharedSaveTxtKill, AGameKilledInTheMiddleOfASaveHoldsUpNoOther)
{
    ScratchDir scratch(fastBase());
    const fs::path dir = scratch.path();
    { std::ofstream created(dir / kSaveFile); }
    struct stat info {};
    ASSERT_EQ(::stat((dir / kSaveFile).c_str(), &info), 0);
    const WriterPlan plan{4000};
    pid_t writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i] = ::fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0) runWriter(dir, scratch / ("confirmed-" + std::to_string(i)).c_str(), i, plan);
    }
    // Stopped at random moments until it is caught holding the lock.
    bool caught = false;
    for (int look = 0; look < 20000 && !caught; ++look) {
        ::kill(writers[0], SIGSTOP);
        ::waitpid(writers[0], nullptr, WUNTRACED);
        caught = holdsWriteLock(writers[0], info.st_ino);
        ::kill(writers[0], caught ? SIGKILL : SIGCONT);
        if (!caught) std::this_thread::sleep_for(std::chrono::microseconds(50 + look % 13 * 20));
    }
    ::waitpid(writers[0], nullptr, 0);
    EXPECT_TRUE(caught) << "the game was never caught holding a lock on save.txt";

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(writers[1], &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(writers[1], SIGKILL);
            ::waitpid(writers[1], &status, 0);
            FAIL() << "the other game is held up";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::set<std::string> killed = confirmedSaves(scratch / "confirmed-0");
    const std::set<std::string> other = confirmedSaves(scratch / "confirmed-1");
    EXPECT_EQ(other.size(), static_cast<std::size_t>(plan.saves));
    const SaveTxtTally t = tally(readAll(dir / kSaveFile));
    int lost = 0, unconfirmed = 0;
    for (const std::set<std::string>* saves : {&killed, &other})
        for (const std::string& save : *saves) lost += t.saves.count(save) == 0;
    for (const auto& [save, count] : t.saves) unconfirmed += killed.count(save) == 0 && other.count(save) == 0;
    std::cout << "killed after " << killed.size() << " saves; the other saved " << other.size() << "; " << lost
              << " lost, " << t.blank << " blank lines, " << t.foreign.size() << " torn lines\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(t.blank, 0);
    // The save it was killed in may have reached the file before its report.
    EXPECT_LE(unconfirmed, 1);
    EXPECT_TRUE(t.foreign.empty());
}

std::vector<WriterPlan> plans(int count, int saves, rlim_t limit = kNoLimit)
{
    return std::vector<WriterPlan>(static_cast<std::size_t>(count), WriterPlan{saves, limit});
}

std::vector<WriterPlan> operator+(std::vector<WriterPlan> a, const std::vector<WriterPlan>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    GamesOnOneFolder, SharedSaveTxt,
    ::testing::Values(
        SharedSaveCase{"EightSavingAtOnce", plans(8, 2000)},
        // Four of them fail every save past 64, 96, 128 and 160 KiB, the
        // first one halfway through a line.
        SharedSaveCase{"SomeOnAFullDisk", plans(4, 1500) + std::vector<WriterPlan>{{1500, 64 << 10},
                                                                                   {1500, 96 << 10},
                                                                                   {1500, 128 << 10},
                                                                                   {1500, 160 << 10}}},
        // Four fail every save without writing a byte: what the other
        // program added meanwhile is not theirs to cut.
        SharedSaveCase{"BesideAProgramWithoutTheLock",
                       plans(2, 1500) + plans(4, 1500, 1) +
                           std::vector<WriterPlan>{{.saves = 3000, .lockless = true}},
                       false, true},
        SharedSaveCase{"TwoWhileTheDiskFillsUp", plans(2, 1500), true},
        SharedSaveCase{"EightWhileTheDiskFillsUp", plans(8, 600), true}),
    ravo::testing::CaseName());

}  // namespace
}  // namespace ravo
