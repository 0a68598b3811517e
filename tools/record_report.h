#pragma once

#include <filesystem>
#include <string>

#include "record/statistics.h"
#include "table/language.h"

namespace ravo::tools {

// The statistics of a record of play as plain text, for ravo-solve --record.
std::string recordReport(const std::filesystem::path& file, const record::Statistics& s, Language language);

}  // namespace ravo::tools
