/*
 * Wraps one file descriptor for writing CR LF lines and for reading lines through a fixed buffer.
 * Reading goes from readTextLine to fill, which alone calls read and keeps to the limits; the byte
 * counts it keeps let position tell where the next line starts, although the descriptor itself is
 * further on. Opening, adopting and moving in all close what was held first, which also clears the
 * limits, so those are set after opening. Failures come back as return values, with the reason for
 * a failed open, write or sync kept in fault_.
 */
#include "storage/line_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace ravo {

FileFault openFault(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return FileFault::NoAccess;
    // Comes from opening a folder for writing; one opened for reading gets past open and is turned
    // away by the S_ISREG test instead.
    case EISDIR:
    case ENXIO:  // a FIFO with no reader, or a device without its driver
    case ELOOP: return FileFault::NotAFile;
    case ENOSPC:
    case EDQUOT: return FileFault::DiskFull;
    default: return FileFault::CannotOpen;
    }
}

FileFault writeFault(int error)
{
    return error == ENOSPC || error == EDQUOT ? FileFault::DiskFull : FileFault::CannotWrite;
}

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}  // namespace

LineFile::~LineFile() { close(); }

LineFile::LineFile(LineFile&& other) noexcept { *this = std::move(other); }

LineFile& LineFile::operator=(LineFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        owned_ = other.owned_;
        fault_ = other.fault_;
        // Only the unread bytes move, to the front of the buffer. position() stays the same, as it
        // depends on end_ - pos_ and not on either alone.
        std::copy(other.buffer_ + other.pos_, other.buffer_ + other.end_, buffer_);
        end_ = other.end_ - other.pos_;
        pos_ = 0;
        total_ = other.total_;
        totalLimit_ = other.totalLimit_;
        base_ = other.base_;
        endAt_ = other.endAt_;
        atStart_ = other.atStart_;
        stoppedAtLimit_ = other.stoppedAtLimit_;
        readFailed_ = other.readFailed_;
    }
    return *this;
}

bool LineFile::open(const std::filesystem::path& path, Mode mode)
{
    close();
    // Without O_NONBLOCK, opening a FIFO could wait for its other end before fstat has a chance to
    // refuse it. The flag is taken off again once the file is known to be regular.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
    case Mode::Read: flags |= O_RDONLY; break;
    case Mode::Write:
    case Mode::Overwrite: flags |= O_WRONLY | O_CREAT; break;
    // Read access as well, to see whether the last line was ended.
    case Mode::Append: flags |= O_RDWR | O_APPEND | O_CREAT; break;
    }
    int fd = ::open(path.c_str(), flags, 0666);
    // A file that may be written but not read can still be appended to. On such a handle
    // lastByte() gives nothing and cutBackTo() goes by the size alone.
    if (fd < 0 && mode == Mode::Append && errno == EACCES)
        fd = ::open(path.c_str(), (flags & ~O_RDWR) | O_WRONLY, 0666);
    if (fd < 0) {
        fault_ = openFault(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fault_ = FileFault::NotAFile;
        return false;
    }
    // Emptied only once it is known to be a regular file.
    if (mode == Mode::Write && ::ftruncate(fd, 0) != 0) {
        fault_ = writeFault(errno);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    owned_ = true;
    fault_ = FileFault::None;
    return true;
}

// The descriptor stays the caller's: close() forgets it without closing it. Unlike open(), this
// takes descriptors that are not regular files.
void LineFile::adopt(int fd)
{
    close();
    fd_ = fd;
    owned_ = false;
    fault_ = FileFault::None;
}

void LineFile::close()
{
    if (fd_ >= 0 && owned_) ::close(fd_);
    // fault_ is left as it is, so a write after a failed open still reports why that open failed.
    fd_ = -1;
    pos_ = end_ = total_ = 0;
    totalLimit_ = 0;
    base_ = 0;
    endAt_ = -1;
    atStart_ = true;
    stoppedAtLimit_ = false;
    readFailed_ = false;
}

bool LineFile::writeLine(const std::string& text)
{
    if (fd_ < 0) {
        if (fault_ == FileFault::None) fault_ = FileFault::CannotWrite;
        return false;
    }
    const std::string bytes = text + "\r\n";
    // write may take only part of the bytes, so the loop goes on from where it stopped. A failure
    // can leave the start of the line in the file; appendSave removes it with cutBackTo.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fault_ = n < 0 ? writeFault(errno) : FileFault::CannotWrite;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool LineFile::sync()
{
    if (fd_ < 0) return false;
    if (::fsync(fd_) == 0) return true;
    fault_ = writeFault(errno);
    return false;
}

long long LineFile::size() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool LineFile::truncate(long long bytes) { return fd_ >= 0 && bytes >= 0 && ::ftruncate(fd_, bytes) == 0; }

// Removes what a failed write added, but only if the bytes past the old size are the start of
// `written`. With an old size of 100 and 12 bytes to write, a file now at 105 has its last 5 bytes
// compared with the first 5 of `written`; if they differ, or more than 12 were added, nothing is
// cut.
bool LineFile::cutBackTo(long long bytes, std::string_view written)
{
    const long long now = size();
    if (now < 0 || bytes < 0 || now < bytes) return false;
    const auto added = static_cast<std::size_t>(now - bytes);
    if (added == 0) return true;
    if (added > written.size()) return false;
    std::string found(added, '\0');
    std::size_t done = 0;
    while (done < added) {
        const ssize_t n = ::pread(fd_, found.data() + done, added - done, bytes + static_cast<long long>(done));
        if (n < 0 && errno == EINTR) continue;
        // A file opened for writing alone cannot be read back: its size is
        // all there is to go by.
        if (n < 0 && errno == EBADF) return truncate(bytes);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return found == written.substr(0, added) && truncate(bytes);
}

namespace {
bool flockRetried(int fd, int operation)
{
    int rc = 0;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}
}  // namespace

bool LineFile::lock(Lock kind) { return fd_ >= 0 && flockRetried(fd_, kind == Lock::Shared ? LOCK_SH : LOCK_EX); }

bool LineFile::tryLock(Lock kind)
{
    return fd_ >= 0 && flockRetried(fd_, (kind == Lock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
}

LineFile::LockWait LineFile::lockWithin(Lock kind, std::chrono::milliseconds patience)
{
    if (fd_ < 0) return LockWait::NotGiven;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!tryLock(kind)) {
        // EWOULDBLOCK means another holder has the lock, which is worth waiting for; any other
        // error would not pass with time. The lock is tried before the clock is read, so even a
        // patience of zero gets one attempt.
        if (errno != EWOULDBLOCK) return LockWait::NotGiven;
        if (std::chrono::steady_clock::now() >= giveUp) return LockWait::TimedOut;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return LockWait::Taken;
}

void LineFile::unlock()
{
    if (fd_ >= 0) flockRetried(fd_, LOCK_UN);
}

// Device and inode together identify a file, so this turns false once the path has been removed or
// leads to another file, even one with the same contents.
bool LineFile::isNamed(const std::filesystem::path& path) const
{
    struct stat open {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd_, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

std::optional<char> LineFile::lastByte() const
{
    const long long bytes = size();
    char last = 0;
    // pread leaves the file offset alone, so reading is not disturbed. An empty file and an
    // unreadable one both give nullopt.
    if (bytes <= 0 || ::pread(fd_, &last, 1, bytes - 1) != 1) return std::nullopt;
    return last;
}

bool LineFile::fill()
{
    if (pos_ < end_) return true;
    if (fd_ < 0 || stoppedAtLimit_ || readFailed_) return false;
    // Checked only between reads, so total_ can pass the limit by less than one buffer.
    if (totalLimit_ != 0 && total_ >= totalLimit_) {
        stoppedAtLimit_ = true;
        return false;
    }
    std::size_t want = sizeof buffer_;
    if (endAt_ >= 0) {
        // With endAt_ at 1000, reading begun at 900 and 60 bytes taken since, 40 are left, and no
        // more than that is asked for.
        const long long left = endAt_ - base_ - static_cast<long long>(total_);
        if (left <= 0) return false;
        if (left < static_cast<long long>(want)) want = static_cast<std::size_t>(left);
    }
    ssize_t n = 0;
    do {
        n = ::read(fd_, buffer_, want);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        // Tells an error from the end of the file. Only the error is remembered; at the end, a
        // later call reads again.
        readFailed_ = n < 0;
        return false;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    total_ += end_;
    return true;
}

// With base_ 100, 40 bytes read and 30 of them still in the buffer, the next byte is at 110.
long long LineFile::position() const { return base_ + static_cast<long long>(total_) - static_cast<long long>(end_ - pos_); }

bool LineFile::seek(long long offset)
{
    if (fd_ < 0 || offset < 0 || ::lseek(fd_, offset, SEEK_SET) != offset) return false;
    // Buffered bytes belong to the old place and are dropped. total_ starts again from the new
    // base_, while endAt_ and totalLimit_ stay in force.
    pos_ = end_ = total_ = 0;
    base_ = offset;
    atStart_ = offset == 0;
    stoppedAtLimit_ = readFailed_ = false;
    return true;
}

std::optional<TextLine> LineFile::readTextLine(std::size_t cap)
{
    if (!fill()) return std::nullopt;
    TextLine line;
    // One byte past the cap is kept, so that a CR ending a line of exactly
    // the cap does not count as too much.
    const std::size_t keep = cap + 1 + (atStart_ ? 3 : 0);
    while (fill()) {
        const char* from = buffer_ + pos_;
        const auto* lineEnd = static_cast<const char*>(std::memchr(from, '\n', end_ - pos_));
        const std::size_t run = lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - from) : end_ - pos_;
        // Bytes past `keep` are dropped but still consumed, so memory stays bounded and the next
        // call begins at the next line.
        const std::size_t room = keep - std::min(keep, line.bytes.size());
        line.bytes.append(from, std::min(run, room));
        if (run > room) line.overlong = true;
        pos_ += run;
        if (lineEnd != nullptr) {
            ++pos_;
            break;
        }
    }
    if (atStart_ && line.bytes.starts_with(kByteOrderMark)) line.bytes.erase(0, 3);
    atStart_ = false;
    // In an overlong line the last byte kept is not the line's end, so a CR there is text.
    if (!line.overlong && !line.bytes.empty() && line.bytes.back() == '\r') line.bytes.pop_back();
    // With a cap of 5, "abcde" and its CR fill the 6 bytes kept and the line fits once the CR is
    // gone; "abcdef" still has 6 here and is cut to 5 and marked.
    if (line.bytes.size() > cap) {
        line.overlong = true;
        line.bytes.resize(cap);
    }
    return line;
}

// The overlong mark is lost here: a line cut at the cap looks like one that fitted.
std::optional<std::string> LineFile::readLine(std::size_t cap)
{
    std::optional<TextLine> line = readTextLine(cap);
    if (!line) return std::nullopt;
    return std::move(line->bytes);
}

std::optional<std::string> readFirstLine(const std::filesystem::path& path, std::size_t cap)
{
    LineFile file;
    if (!file.open(path, LineFile::Mode::Read)) return std::nullopt;
    return file.readLine(cap);
}

FileResult writeLines(const std::filesystem::path& path, std::initializer_list<std::string> lines)
{
    LineFile file;
    if (!file.open(path, LineFile::Mode::Write)) return {file.fault()};
    for (const std::string& line : lines)
        if (!file.writeLine(line)) return {file.fault()};
    return {};
}

}  // namespace ravo
