/*
 * Keeps the set of names found not to be regular files: opening and whole-file replacing both look
 * there before touching the disk, and both add to it when that fault comes back.
 */
#include "storage/file_gate.h"

#include "storage/replace_file.h"

namespace ravo {

FileResult FileGate::open(LineFile& file, const char* name, LineFile::Mode mode)
{
    // Closed before the refusal check, so a refused name never leaves the handle on the file it
    // held before.
    file.close();
    if (refused(name)) return {FileFault::NotAFile};
    if (file.open(pathOf(name), mode)) return {};
    if (file.fault() == FileFault::NotAFile) refused_.insert(name);
    return {file.fault()};
}

std::optional<std::string> FileGate::readFirstLine(const char* name, std::size_t cap, FileResult* result)
{
    LineFile file;
    const FileResult opened = open(file, name, LineFile::Mode::Read);
    if (result != nullptr) *result = opened;
    if (!opened) return std::nullopt;
    return file.readLine(cap);
}

FileResult FileGate::writeLines(const char* name, std::initializer_list<std::string> lines)
{
    if (refused(name)) return {FileFault::NotAFile};
    const FileResult written = replaceLines(pathOf(name), lines);
    if (written.fault == FileFault::NotAFile) refused_.insert(name);
    return written;
}

}  // namespace ravo
