#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/line_file.h"

namespace ravo {

// One save.txt line as the game takes it: as UTF-8 (Windows-1251 when it is
// not UTF-8 already), or nullopt when it cannot be taken apart: overlong, or
// without the 48th and 49th commas framing a name.
std::optional<std::string> savedLayoutOf(const TextLine& line);

// Every saved layout left in the file, in file order.
std::vector<std::string> readSavedLayouts(LineFile& file);

// The deal part of the first layout saved under exactly this name.
std::optional<std::string> findSavedDeal(const std::vector<std::string>& layouts, const std::string& name);

}  // namespace ravo
