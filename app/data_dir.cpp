#include "app/data_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace ravo {

namespace {

bool makePrivateDirectories(const std::filesystem::path& directory)
{
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) return true;
    const std::filesystem::path parent = directory.parent_path();
    if (!parent.empty() && parent != directory && !makePrivateDirectories(parent)) return false;
    // mkdir with the mode itself, so the directory is never readable by
    // others, not even for a moment; the umask can only take rights away.
    return ::mkdir(directory.c_str(), 0700) == 0 || (errno == EEXIST && std::filesystem::is_directory(directory, error));
}

}  // namespace

bool enterDataDir(const std::filesystem::path& directory)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(directory, error).lexically_normal();
    if (!absolute.has_filename() && absolute.has_parent_path()) absolute = absolute.parent_path();
    if (error || !makePrivateDirectories(absolute)) return false;
    std::filesystem::current_path(absolute, error);
    return !error;
}

}  // namespace ravo
