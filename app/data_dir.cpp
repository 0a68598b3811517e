#include "app/data_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <system_error>

namespace ravo {

namespace {

namespace fs = std::filesystem;

DataDirFault faultOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return DataDirFault::NoPermission;
    case EROFS: return DataDirFault::ReadOnly;
    case ENAMETOOLONG: return DataDirFault::NameTooLong;
    case ENOTDIR: return DataDirFault::NotAFolder;
    case ELOOP: return DataDirFault::LinkToNothing;
    default: return DataDirFault::CannotCreate;
    }
}

bool isFolder(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

DataDirResult makePrivateDirectories(const fs::path& directory)
{
    struct stat info {};
    if (::stat(directory.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? DataDirResult{} : DataDirResult{DataDirFault::NotAFolder, directory};
    if (errno == EACCES) return {DataDirFault::NoEntry, directory.parent_path()};
    if (errno != ENOENT && errno != ENOTDIR) return {faultOf(errno), directory};
    if (::lstat(directory.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return {DataDirFault::LinkToNothing, directory};
    const fs::path parent = directory.parent_path();
    if (!parent.empty() && parent != directory)
        if (DataDirResult made = makePrivateDirectories(parent); !made) return made;
    // mkdir with the mode itself, so the directory is never readable by
    // others, not even for a moment; the umask can only take rights away.
    if (::mkdir(directory.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(directory))) return {};
    const DataDirFault fault = faultOf(errno);
    // Refused for want of a right to the folder it would be made in.
    const bool parentAtFault = fault == DataDirFault::NoPermission || fault == DataDirFault::ReadOnly;
    return {fault, parentAtFault ? parent : directory};
}

bool writableDataFile(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), W_OK) == 0;
}

// Whether the folder takes new files, asked by making one that is never
// seen: an unnamed file, or where the file system makes none, a named one
// removed at once.
DataDirResult takesFiles(const fs::path& directory)
{
    int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        const fs::path probe = directory / (".ravo-probe-" + std::to_string(::getpid()));
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::unlink(probe.c_str());
    }
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    // A full disk is told file by file, as in the current directory; so is
    // a folder whose own ini.txt or save.txt may still be written in place.
    if (error == ENOSPC || error == EDQUOT) return {};
    for (const char* name : {"ini.txt", "save.txt"})
        if (writableDataFile(directory / name)) return {};
    const DataDirFault fault = faultOf(error);
    return {fault == DataDirFault::CannotCreate ? DataDirFault::TakesNoFiles : fault, directory};
}

}  // namespace

DataDirResult enterDataDir(const fs::path& directory)
{
    std::error_code error;
    fs::path absolute = fs::absolute(directory, error).lexically_normal();
    if (error) return {faultOf(error.value()), directory};
    if (!absolute.has_filename() && absolute.has_parent_path()) absolute = absolute.parent_path();
    // Asked first, so that no folder of a name the system refuses is half made.
    if (absolute.native().size() >= PATH_MAX) return {DataDirFault::PathTooLong, absolute};
    for (const fs::path& part : absolute)
        if (part.native().size() > NAME_MAX) return {DataDirFault::NameTooLong, absolute};
    if (DataDirResult made = makePrivateDirectories(absolute); !made) return made;
    if (DataDirResult probed = takesFiles(absolute); !probed) return probed;
    if (::chdir(absolute.c_str()) != 0)
        return {errno == EACCES ? DataDirFault::NoEntry : faultOf(errno), absolute};
    return {};
}

}  // namespace ravo
