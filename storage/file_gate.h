#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "storage/line_file.h"

namespace ravo {

// The data files of one directory, opened by their bare names. A name that
// turned out not to be a regular file is refused from then on without being
// touched again, so a FIFO or a device costs one look per run at most.
class FileGate {
public:
    explicit FileGate(std::filesystem::path directory = {}) : directory_(std::move(directory)) {}

    std::filesystem::path pathOf(const char* name) const { return directory_ / name; }
    const std::filesystem::path& directory() const { return directory_; }

    FileResult open(LineFile& file, const char* name, LineFile::Mode mode);
    bool refused(const char* name) const { return refused_.count(name) != 0; }

    // The first line, at most `cap` bytes of it; nullopt when unreadable.
    std::optional<std::string> readFirstLine(const char* name, std::size_t cap, FileResult* result = nullptr);
    // The file replaced whole by these lines (see replaceLines).
    FileResult writeLines(const char* name, std::initializer_list<std::string> lines);

private:
    std::filesystem::path directory_;
    std::set<std::string, std::less<>> refused_;
};

}  // namespace ravo
