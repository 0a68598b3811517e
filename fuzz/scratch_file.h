/*
 * Gives fuzz targets real files to open: the directory is chosen on the first call and kept for
 * the process, and each write replaces the file's old contents.
 */
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// One directory per fuzzing process, for the files a target reads.
inline const std::filesystem::path& scratchDirectory()
{
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "ravo-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's inside pattern itself, so it needs a writable buffer.
        const char* made = ::mkdtemp(pattern.data());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDirectory(), ignored);
        });
        return std::filesystem::path(made != nullptr ? made : "/tmp");
    }();
    return dir;
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
