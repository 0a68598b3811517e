#pragma once

#include <filesystem>

namespace ravo {

// Whether a settings file may be read and rewritten where it lies: there is
// none yet (it is then made as a regular file), or it is a regular file or a
// link to one. Asked with lstat and stat alone, so a FIFO is never opened
// and a device is never read, nor replaced by the file written over it; a
// link to nothing is refused too, as writing through it would make its
// target wherever it points.
bool settingsFileUsable(const std::filesystem::path& path);

}  // namespace ravo
