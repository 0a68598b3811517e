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
    // A missing file is judged by its directory, where creating an entry takes both write and
    // search permission. An empty directory stands for the current one.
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
    company_ = scratch_.join(gate_);
    const LineFile::Mode scratch =
        company_ == ScratchShare::Company::Joined ? LineFile::Mode::Append : LineFile::Mode::Write;
    const struct {
        const char* name;
        LineFile& file;
        LineFile::Mode mode;
    } opens[] = {
        {kSave1File, save1_, scratch},
        {kSaveFile, save_, LineFile::Mode::Append},
        {kLoadFile, load_, scratch},
    };
    for (const auto& o : opens) {
        const FileResult opened = gate_.open(o.file, o.name, o.mode);
        if (&o.file == &save_) saveOpenFault_ = opened.fault;
        if (!opened) result.problems.push_back({o.name, opened.fault});
    }
    if (company_ == ScratchShare::Company::First) scratch_.settle();
    return result;
}

FileResult DataFiles::writeSave1(const std::string& dealText)
{
    // Another game or ravo-solve may read it at any moment: the new deal
    // goes over the old one, of the same length, and the file is never empty.
    if (const FileResult opened = gate_.open(save1_, kSave1File, LineFile::Mode::Overwrite); !opened) return opened;
    if (!save1_.writeLine(dealText)) return {save1_.fault()};
    if (!save1_.truncate(static_cast<long long>(dealText.size()) + 2)) return {FileFault::CannotWrite};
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
    // torn by a crash, not another game's write under way. A game holds it
    // for a write and a sync; one that keeps it longer is stuck, and is not
    // waited for with the window frozen.
    const LineFile::LockWait lock = save_.lockWithin(LineFile::Lock::Exclusive, kSaveLockPatience);
    if (lock == LineFile::LockWait::TimedOut) return {FileFault::CannotWrite};
    const long long before = save_.size();
    const std::optional<char> last = save_.lastByte();
    // Nothing, LF after a lone CR, or a whole CR LF.
    const std::string bytes = (!last || *last == '\n' ? "" : *last == '\r' ? "\n" : "\r\n") + line;
    FileResult result;
    if (!save_.writeLine(bytes) || !save_.sync()) {
        result = {save_.fault()};
        save_.cutBackTo(before, bytes + "\r\n");
    }
    if (lock == LineFile::LockWait::Taken) save_.unlock();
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
    // Where save1.txt takes no lock, this game cannot know of others and
    // takes itself for the last.
    const bool last = company_ == ScratchShare::Company::Unknown || scratch_.lastToLeave();
    std::error_code ignored;
    save1_.close();
    if (last && !gate_.refused(kSave1File)) std::filesystem::remove(pathOf(kSave1File), ignored);
    save_.close();
    load_.close();
    if (last && !gate_.refused(kLoadFile)) std::filesystem::remove(pathOf(kLoadFile), ignored);
    scratch_.release();
    return ini;
}

}  // namespace ravo
