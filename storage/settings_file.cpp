/*
 * The name itself is tested first; only for a link does a second stat replace info with its
 * target.
 */
#include "storage/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace ravo {

bool settingsFileUsable(const std::filesystem::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode);
}

}  // namespace ravo
