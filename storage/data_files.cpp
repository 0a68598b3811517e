#include "storage/data_files.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ravo {

Language iniLanguage(const std::optional<std::string>& firstLine)
{
    return firstLine && *firstLine == "1" ? Language::English : Language::Russian;
}

DataFiles::DataFiles(std::filesystem::path directory) : gate_(std::move(directory)) {}

std::optional<std::string> DataFiles::readIniLine() { return gate_.readFirstLine(kIniFile, kMaxIniBytes); }

FileResult DataFiles::writeIni(Language language)
{
    return gate_.writeLines(kIniFile, {language == Language::English ? "1" : "2"});
}

namespace {
// Whether ini.txt could be written later, asked without writing it: it is
// written only by the language commands and at exit.
FileFault iniWriteFault(const std::filesystem::path& ini, const std::filesystem::path& directory)
{
    std::error_code ignored;
    const bool exists = std::filesystem::exists(ini, ignored);
    const std::filesystem::path probe = exists ? ini : directory.empty() ? std::filesystem::path(".") : directory;
    if (::access(probe.c_str(), exists ? W_OK : W_OK | X_OK) == 0) return FileFault::None;
    return errno == EACCES || errno == EROFS || errno == EPERM ? FileFault::NoAccess : FileFault::CannotOpen;
}
}  // namespace

StartupResult DataFiles::openAtStartup()
{
    StartupResult result;
    if (gate_.refused(kIniFile))
        result.problems.push_back({kIniFile, FileFault::NotAFile});
    else if (const FileFault ini = iniWriteFault(pathOf(kIniFile), directory()); ini != FileFault::None)
        result.problems.push_back({kIniFile, ini});
    const struct {
        const char* name;
        LineFile& file;
        LineFile::Mode mode;
    } opens[] = {
        {kSave1File, save1_, LineFile::Mode::Write},
        {kSaveFile, save_, LineFile::Mode::Append},
        {kLoadFile, load_, LineFile::Mode::Write},
    };
    for (const auto& o : opens) {
        const FileResult opened = gate_.open(o.file, o.name, o.mode);
        if (&o.file == &save_) saveOpenFault_ = opened.fault;
        if (!opened) result.problems.push_back({o.name, opened.fault});
    }
    return result;
}

FileResult DataFiles::writeSave1(const std::string& dealText)
{
    if (const FileResult opened = gate_.open(save1_, kSave1File, LineFile::Mode::Write); !opened) return opened;
    if (!save1_.writeLine(dealText)) return {save1_.fault()};
    return {};
}

FileResult DataFiles::reopenSaveForAppend()
{
    const FileResult opened = gate_.open(save_, kSaveFile, LineFile::Mode::Append);
    saveOpenFault_ = opened.fault;
    return opened;
}

FileResult DataFiles::appendSave(const std::string& line)
{
    if (!save_.isOpen()) return {saveOpenFault_ != FileFault::None ? saveOpenFault_ : FileFault::CannotWrite};
    // Every game appends under this lock: the size measured here is then
    // the size to cut back to, and a last line seen without its end was
    // torn by a crash, not another game's write under way.
    const bool locked = save_.lock(LineFile::Lock::Exclusive);
    const long long before = save_.size();
    const std::optional<char> last = save_.lastByte();
    // Nothing, LF after a lone CR, or a whole CR LF.
    const std::string bytes = (!last || *last == '\n' ? "" : *last == '\r' ? "\n" : "\r\n") + line;
    FileResult result;
    if (!save_.writeLine(bytes) || !save_.sync()) {
        result = {save_.fault()};
        save_.cutBackTo(before, bytes + "\r\n");
    }
    if (locked) save_.unlock();
    return result;
}

void DataFiles::closeForLoad()
{
    save_.close();
    load_.close();
}

std::optional<std::string> DataFiles::readLoadLine()
{
    if (!gate_.open(load_, kLoadFile, LineFile::Mode::Read)) return std::nullopt;
    // The load dialog's own hand-over: read back exactly what it wrote.
    load_.keepByteOrderMark();
    return load_.readLine();
}

FileResult DataFiles::unload(Language language)
{
    const FileResult ini = writeIni(language);
    std::error_code ignored;
    save1_.close();
    if (!gate_.refused(kSave1File)) std::filesystem::remove(pathOf(kSave1File), ignored);
    save_.close();
    load_.close();
    if (!gate_.refused(kLoadFile)) std::filesystem::remove(pathOf(kLoadFile), ignored);
    return ini;
}

}  // namespace ravo
