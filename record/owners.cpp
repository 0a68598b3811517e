#include "record/owners.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace ravo::record {

namespace {

std::string freshToken()
{
    // The pid keeps tokens of live processes apart; the random part keeps a
    // reused pid from meeting a dead owner's token.
    std::random_device device;
    const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[40];
    std::snprintf(text, sizeof text, "%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(bits));
    return text;
}

bool safeToken(const std::string& token)
{
    if (token.empty() || token.size() > 40) return false;
    for (char c : token)
        if (!(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::filesystem::path ownersFolderOf(const std::filesystem::path& recordFile)
{
    std::filesystem::path folder = recordFile;
    folder += ".owners";
    return folder;
}

OwnerLock::OwnerLock(std::filesystem::path file, std::string token, int fd)
    : file_(std::move(file)), token_(std::move(token)), fd_(fd)
{
}

OwnerLock::OwnerLock(OwnerLock&& other) noexcept
    : file_(std::move(other.file_)), token_(std::move(other.token_)), fd_(std::exchange(other.fd_, -1))
{
}

OwnerLock& OwnerLock::operator=(OwnerLock&& other) noexcept
{
    if (this != &other) {
        release();
        file_ = std::move(other.file_);
        token_ = std::move(other.token_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

OwnerLock::~OwnerLock() { release(); }

void OwnerLock::release()
{
    if (fd_ < 0) return;
    // Removed while still locked, so no one takes it for a dead owner's.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::optional<OwnerLock> OwnerLock::take(const std::filesystem::path& folder, std::string& why)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why = folder.string() + ": not a folder";
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string token = freshToken();
        std::filesystem::path file = folder / token;
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            why = file.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            why = file.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(file.c_str());
            return std::nullopt;
        }
        // Owners killed without a game in play are never asked after:
        // their files go now.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            const std::string other = entry.path().filename().string();
            if (other != token) ownerAlive(folder, other);
        }
        return OwnerLock(std::move(file), std::move(token), fd);
    }
    why = folder.string() + ": no fresh owner's name";
    return std::nullopt;
}

bool ownerAlive(const std::filesystem::path& folder, const std::string& token)
{
    if (!safeToken(token)) return false;
    const std::filesystem::path file = folder / token;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    // Its owner removed it on closing. Whatever cannot be told counts as
    // alive: a live game taken over would be played twice.
    if (fd < 0) return errno != ENOENT;
    struct stat st {};
    bool alive = true;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(file.c_str());
        alive = false;
    }
    ::close(fd);
    return alive;
}

}  // namespace ravo::record
