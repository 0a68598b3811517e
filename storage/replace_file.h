#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "storage/line_file.h"

namespace ravo {

// The name of the new copy that replaceLines writes beside a file.
inline constexpr const char* kReplacementSuffix = ".new";

// Writes a small file whole, as CR LF lines: the lines go to a new copy
// beside it (its name and kReplacementSuffix), pushed to the disk and then
// renamed over it, so that a program killed at any moment leaves the old
// file or the new one, never an empty or half-written one. A link keeps
// pointing where it did: the file it leads to is the one replaced, and its
// copy is made beside that file.
//
// What lies there is looked at without being opened: anything but a
// regular file (or a link to one) is refused as NotAFile, and an existing
// file the permissions do not let us write as NoAccess, as an in-place
// write would be. An existing file keeps its permissions. In a folder that
// takes no new file the file, when it may be written, is written over in
// place instead: from its start, then cut to length, so that it is never
// emptied first.
FileResult replaceLines(const std::filesystem::path& path, std::initializer_list<std::string> lines);

}  // namespace ravo
