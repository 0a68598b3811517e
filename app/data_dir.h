#pragma once

#include <filesystem>

#include "storage/data_dir_fault.h"

namespace ravo {

// Creates `directory` and whatever of its parents is missing, each private
// to the user (0700), and makes it the current directory: every window then
// finds the data files where it always looks for them. Before that, it
// makes sure the folder takes new files. When it cannot be had, says why
// and which part of the name is at fault; nothing is created then for a
// name the system would refuse, and the current directory is left as it was.
DataDirResult enterDataDir(const std::filesystem::path& directory);

}  // namespace ravo
