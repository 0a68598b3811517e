#include "storage/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace ravo {

namespace {

namespace fs = std::filesystem;

// Where the bytes end up: the file itself, or what its links lead to. Only
// the links are read; the last name need not exist.
struct Target {
    fs::path path;
    std::optional<struct stat> existing;
    int error = 0;  // why the place could not be found out
};

Target finalTarget(fs::path path)
{
    // As deep as the system itself follows links.
    for (int depth = 0; depth <= 40; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return {path, std::nullopt, errno == ENOENT ? 0 : errno};
        if (!S_ISLNK(info.st_mode)) return {path, info, 0};
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return {path, std::nullopt, error.value()};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {path, std::nullopt, ELOOP};
}

bool writeAll(int fd, const std::string& bytes, off_t at)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

FileResult failedWrite(int fd)
{
    const FileResult failed{writeFault(errno)};
    ::close(fd);
    return failed;
}

// For a folder that takes no new file: written over from the start, then
// cut, so that the file holds the old text or the new one at every moment
// a few bytes can be written in one go.
FileResult writeInPlace(const fs::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {openFault(errno)};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {FileFault::NotAFile};
    }
    if (!writeAll(fd, bytes, 0) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0)
        return failedWrite(fd);
    ::close(fd);
    return {};
}

// The folder of the file, held locked while its copy is made and renamed:
// two games in one folder would otherwise take each other's copy (one
// removing it as left over, or renaming it half-written). The rename is on
// the disk only once the folder is, so the lock's handle syncs it too.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    void sync() const
    {
        if (fd_ >= 0) ::fsync(fd_);
    }

private:
    int fd_;
};

}  // namespace

FileResult replaceLines(const fs::path& path, std::initializer_list<std::string> lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";

    const Target target = finalTarget(path);
    if (target.error != 0) return {openFault(target.error)};
    if (target.existing) {
        if (!S_ISREG(target.existing->st_mode)) return {FileFault::NotAFile};
        if (::access(target.path.c_str(), W_OK) != 0) return {openFault(errno)};
    }

    const FolderLock folder(target.path.parent_path());
    fs::path copy = target.path;
    copy += kReplacementSuffix;
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(copy.c_str(), flags, 0666);
    // A copy left by a run killed halfway is ours to replace.
    if (fd < 0 && errno == EEXIST && ::unlink(copy.c_str()) == 0) fd = ::open(copy.c_str(), flags, 0666);
    if (fd < 0) {
        const int error = errno;
        if (target.existing && (error == EACCES || error == EPERM)) return writeInPlace(target.path, bytes);
        return {openFault(error)};
    }
    if (target.existing) ::fchmod(fd, target.existing->st_mode & 07777);
    if (!writeAll(fd, bytes, 0) || ::fsync(fd) != 0) {
        const FileResult failed = failedWrite(fd);
        ::unlink(copy.c_str());
        return failed;
    }
    ::close(fd);
    if (::rename(copy.c_str(), target.path.c_str()) != 0) {
        const FileResult failed{openFault(errno)};
        ::unlink(copy.c_str());
        return failed;
    }
    folder.sync();
    return {};
}

}  // namespace ravo
