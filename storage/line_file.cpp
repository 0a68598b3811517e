#include "storage/line_file.h"

#include <unistd.h>

#include <utility>

namespace ravo {

LineFile::~LineFile() { close(); }

LineFile::LineFile(LineFile&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}

LineFile& LineFile::operator=(LineFile&& other) noexcept
{
    if (this != &other) {
        close();
        file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
}

bool LineFile::open(const std::filesystem::path& path, Mode mode)
{
    close();
    const char* how = mode == Mode::Read ? "rb" : mode == Mode::Write ? "wb" : "ab";
    file_ = std::fopen(path.c_str(), how);
    return file_ != nullptr;
}

void LineFile::close()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool LineFile::writeLine(const std::string& text)
{
    if (file_ == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size() &&
                         std::fputs("\r\n", file_) >= 0;
    return std::fflush(file_) == 0 && written;
}

bool LineFile::sync()
{
    if (file_ == nullptr || std::fflush(file_) != 0) return false;
    return ::fsync(::fileno(file_)) == 0;
}

std::optional<std::string> LineFile::readLine()
{
    if (file_ == nullptr) return std::nullopt;
    std::string line;
    int ch = std::fgetc(file_);
    if (ch == EOF) return std::nullopt;
    while (ch != EOF && ch != '\n') {
        line.push_back(static_cast<char>(ch));
        ch = std::fgetc(file_);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> readFirstLine(const std::filesystem::path& path)
{
    LineFile file;
    if (!file.open(path, LineFile::Mode::Read)) return std::nullopt;
    return file.readLine();
}

bool writeLines(const std::filesystem::path& path, std::initializer_list<std::string> lines)
{
    LineFile file;
    if (!file.open(path, LineFile::Mode::Write)) return false;
    bool ok = true;
    for (const std::string& line : lines) ok = file.writeLine(line) && ok;
    return ok;
}

}  // namespace ravo
