#include "record/regular_files_vfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>

namespace ravo::record {

namespace {

sqlite3_vfs* system_ = nullptr;
sqlite3_vfs shim_{};

int openRegular(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    // A missing file is fine: SQLite makes a regular one. The look follows
    // links, as the open would.
    struct stat st {};
    if (name != nullptr && ::stat(name, &st) == 0 && !S_ISREG(st.st_mode)) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return system_->xOpen(system_, name, file, flags, outFlags);
}

}  // namespace

const char* regularFilesVfs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        system_ = sqlite3_vfs_find(nullptr);
        shim_ = *system_;
        shim_.zName = "ravo-regular-files";
        shim_.pNext = nullptr;
        shim_.xOpen = openRegular;
        sqlite3_vfs_register(&shim_, 0);
    });
    return shim_.zName;
}

}  // namespace ravo::record
