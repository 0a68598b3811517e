#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ravo {

// Why a data file could not be used.
enum class FileFault {
    None,
    CannotOpen,   // missing where it must exist, or the place does not take files
    NoAccess,     // the permissions forbid it
    NotAFile,     // a directory, a FIFO, a device: refused before anything is read
    DiskFull,
    CannotWrite,  // any other failed write
};

// Why an open, or a write, failed with the system's error number `error`.
FileFault openFault(int error);
FileFault writeFault(int error);

// A result that is true when nothing went wrong.
struct FileResult {
    FileFault fault = FileFault::None;
    explicit operator bool() const { return fault == FileFault::None; }
};

// The longest saved line taken apart; a longer one is a line that cannot be.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// One line as read: at most the cap, and whether the line went on beyond it.
struct TextLine {
    std::string bytes;
    bool overlong = false;
};

// One open text file of CR LF lines. Opening never blocks and takes only
// regular files (a symlink to one is fine), so a FIFO or a device in place
// of a data file cannot stall the program. Every write goes straight to the
// system, so a program killed afterwards loses nothing already written.
class LineFile {
public:
    // Overwrite: written from the start without being emptied first, so
    // that a reader never finds it empty; the caller cuts off what is left.
    enum class Mode { Read, Write, Append, Overwrite };

    LineFile() = default;
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    LineFile(LineFile&& other) noexcept;
    LineFile& operator=(LineFile&& other) noexcept;

    bool open(const std::filesystem::path& path, Mode mode);
    // Reads an already open descriptor, such as standard input, of any kind;
    // it is not closed here.
    void adopt(int fd);
    bool isOpen() const { return fd_ >= 0; }
    void close();  // closing a file that is not open does nothing
    // What went wrong with the last open or write.
    FileFault fault() const { return fault_; }

    bool writeLine(const std::string& text);
    // Pushes what was written down to the disk, not only to the system.
    bool sync();
    // The file's size now; -1 when it is not open.
    long long size() const;
    // Cuts the file back to `bytes`, undoing a write that failed halfway.
    bool truncate(long long bytes);
    // The same, only when everything past `bytes` is a beginning of
    // `written`: bytes another writer added are never cut.
    bool cutBackTo(long long bytes, std::string_view written);
    // The file's last byte, or nullopt for an empty or unreadable file.
    std::optional<char> lastByte() const;

    // Advisory locks (flock) between every opening of the file, in this
    // process or another; a lock belongs to this opening and ends with it,
    // or with the process, so a killed game leaves none behind.
    enum class Lock { Shared, Exclusive };
    // Waits until the lock is had; false when the system gives none.
    bool lock(Lock kind);
    // The same without waiting: false at once while another opening holds a
    // lock in the way. A lock held already may be lost when this fails.
    bool tryLock(Lock kind);
    // Waits no longer than `patience` for the lock. NotGiven: the file is
    // not open, or its file system keeps no locks.
    enum class LockWait { Taken, TimedOut, NotGiven };
    LockWait lockWithin(Lock kind, std::chrono::milliseconds patience);
    void unlock();
    // Whether `path` names the very file open here, not one put in its
    // place or nothing at all.
    bool isNamed(const std::filesystem::path& path) const;

    // The next line without its line end (CR LF or LF); nullopt at the end.
    // A UTF-8 byte-order mark at the very start is skipped. A line longer
    // than `cap` comes back cut at the cap and marked overlong; the rest of
    // it is passed over without being kept.
    std::optional<TextLine> readTextLine(std::size_t cap = kMaxLineBytes);
    // The same, for callers that treat an overlong line as any other
    // line that does not parse: it comes back cut at the cap.
    std::optional<std::string> readLine(std::size_t cap = kMaxLineBytes);
    // For a file the program wrote itself: a leading byte-order mark is
    // then part of the first line, as it was written.
    void keepByteOrderMark() { atStart_ = false; }
    // Reading stops, as at the end, once this many bytes have been read.
    void limitTotal(std::size_t bytes) { totalLimit_ = bytes; }
    // Where the next line read starts, counted from the file's start.
    long long position() const;
    // Reading goes on from `offset`, a line's start; a byte-order mark is
    // skipped only at the file's very start. False when it cannot.
    bool seek(long long offset);
    // Reading ends at `offset`, as at the file's end, whatever comes after.
    void endAt(long long offset) { endAt_ = offset; }
    bool stoppedAtLimit() const { return stoppedAtLimit_; }
    // Whether the last read failed (as opposed to reaching the end).
    bool readFailed() const { return readFailed_; }

private:
    // Bytes in the buffer, read in when it is empty; false at the end.
    bool fill();

    int fd_ = -1;
    bool owned_ = true;
    FileFault fault_ = FileFault::None;
    char buffer_[4096];
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t total_ = 0;       // bytes read from the file since base_
    std::size_t totalLimit_ = 0;  // 0: no limit
    long long base_ = 0;          // the offset reading started at
    long long endAt_ = -1;        // -1: the file's own end
    bool atStart_ = true;
    bool stoppedAtLimit_ = false;
    bool readFailed_ = false;
};

// ini.txt's one line needs no more than this.
inline constexpr std::size_t kMaxIniBytes = 16;

// The first line of a file, or nullopt when it cannot be read.
std::optional<std::string> readFirstLine(const std::filesystem::path& path, std::size_t cap = kMaxLineBytes);

// Writes a whole file of lines in one go (emptied first).
FileResult writeLines(const std::filesystem::path& path, std::initializer_list<std::string> lines);

}  // namespace ravo
