#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ravo::record {

// The folder beside a record where its owners keep their lock files.
std::filesystem::path ownersFolderOf(const std::filesystem::path& recordFile);

// This process's stake in a record: a file of its own in the owners'
// folder, named by a token no other process will draw, with an advisory
// lock on it held while the record is open. The kernel drops the lock when
// the process ends, killed or not.
class OwnerLock {
public:
    // None, with the system's words in `why`, when the file cannot be made
    // or locked.
    static std::optional<OwnerLock> take(const std::filesystem::path& folder, std::string& why);
    OwnerLock(OwnerLock&& other) noexcept;
    OwnerLock& operator=(OwnerLock&& other) noexcept;
    ~OwnerLock();

    const std::string& token() const { return token_; }

private:
    OwnerLock(std::filesystem::path file, std::string token, int fd);
    void release();

    std::filesystem::path file_;
    std::string token_;
    int fd_ = -1;
};

// Whether the owner with this token still holds its lock. An owner whose
// lock can be taken is gone, and its file is removed on the way. The lock
// is per open file, so a record of this very process counts as alive too.
bool ownerAlive(const std::filesystem::path& folder, const std::string& token);

}  // namespace ravo::record
