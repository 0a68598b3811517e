#include "storage/data_files.h"

#include <cstdio>
#include <system_error>

namespace ravo {

namespace {
// What must go before a new line so that it starts a line of its own:
// nothing, LF after a lone CR, or a whole CR LF.
const char* missingLineEnd(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return "";
    const char* missing = "";
    if (std::fseek(file, -1, SEEK_END) == 0) {
        const int last = std::fgetc(file);
        if (last == '\r')
            missing = "\n";
        else if (last != '\n' && last != EOF)
            missing = "\r\n";
    }
    std::fclose(file);
    return missing;
}

bool appendBytes(const std::filesystem::path& path, const char* bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return false;
    const bool written = std::fputs(bytes, file) >= 0;
    return std::fclose(file) == 0 && written;
}
}  // namespace

bool iniSaysEnglish(const std::optional<std::string>& firstLine) { return firstLine && *firstLine == "1"; }

DataFiles::DataFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<std::string> DataFiles::readIniLine() const { return readFirstLine(pathOf(kIniFile)); }

bool DataFiles::writeIni(bool english) const { return writeLines(pathOf(kIniFile), {english ? "1" : "2"}); }

bool DataFiles::openAtStartup()
{
    const bool save1 = save1_.open(pathOf(kSave1File), LineFile::Mode::Write);
    const bool save = save_.open(pathOf(kSaveFile), LineFile::Mode::Append);
    const bool load = load_.open(pathOf(kLoadFile), LineFile::Mode::Write);
    return save1 && save && load;
}

bool DataFiles::writeSave1(const std::string& dealText)
{
    save1_.close();
    return save1_.open(pathOf(kSave1File), LineFile::Mode::Write) && save1_.writeLine(dealText);
}

bool DataFiles::reopenSaveForAppend()
{
    save_.close();
    return save_.open(pathOf(kSaveFile), LineFile::Mode::Append);
}

bool DataFiles::appendSave(const std::string& line)
{
    if (!save_.isOpen()) return false;
    const char* missing = missingLineEnd(pathOf(kSaveFile));
    if (*missing != '\0' && !appendBytes(pathOf(kSaveFile), missing)) return false;
    return save_.writeLine(line) && save_.sync();
}

void DataFiles::closeForLoad()
{
    save_.close();
    load_.close();
}

std::optional<std::string> DataFiles::readLoadLine()
{
    if (!load_.open(pathOf(kLoadFile), LineFile::Mode::Read)) return std::nullopt;
    return load_.readLine();
}

bool DataFiles::unload(bool english)
{
    const bool ini = writeIni(english);
    std::error_code ignored;
    save1_.close();
    std::filesystem::remove(pathOf(kSave1File), ignored);
    save_.close();
    load_.close();
    std::filesystem::remove(pathOf(kLoadFile), ignored);
    return ini;
}

}  // namespace ravo
