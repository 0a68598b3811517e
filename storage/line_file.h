#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace ravo {

// One open text file of CR LF lines. Every write is flushed at once, so a
// program killed afterwards loses nothing already written.
class LineFile {
public:
    enum class Mode { Read, Write, Append };

    LineFile() = default;
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    LineFile(LineFile&& other) noexcept;
    LineFile& operator=(LineFile&& other) noexcept;

    bool open(const std::filesystem::path& path, Mode mode);
    bool isOpen() const { return file_ != nullptr; }
    void close();  // closing a file that is not open does nothing

    bool writeLine(const std::string& text);
    // Pushes what was written down to the disk, not only to the system.
    bool sync();
    // The next line without its line end (CR LF or LF); nullopt at the end.
    std::optional<std::string> readLine();

private:
    std::FILE* file_ = nullptr;
};

// The first line of a file, or nullopt when it cannot be read.
std::optional<std::string> readFirstLine(const std::filesystem::path& path);

// Writes a whole file of lines in one go (emptied first); false on failure.
bool writeLines(const std::filesystem::path& path, std::initializer_list<std::string> lines);

}  // namespace ravo
