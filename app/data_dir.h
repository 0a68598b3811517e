#pragma once

#include <filesystem>

namespace ravo {

// Creates `directory` and whatever of its parents is missing, each private
// to the user (0700), and makes it the current directory: every window then
// finds the data files where it always looks for them. False when it cannot
// be created or entered; the current directory is then left as it was.
bool enterDataDir(const std::filesystem::path& directory);

}  // namespace ravo
