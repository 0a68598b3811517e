#pragma once

#include <QString>
#include <string>

#include "storage/data_dir_fault.h"
#include "table/language.h"

namespace ravo {

// The data folder asked for (`directory`, as given) cannot hold the game's
// files: which folder, and why, naming the part at fault. In a box a long
// name is cut in its middle, as a path has no blank to break a line at.
QString dataDirProblemText(const std::string& directory, const DataDirResult& why, Language language);
// The same for standard error, the names in full, as one line.
std::string dataDirProblemLine(const std::string& directory, const DataDirResult& why, Language language);

// A save that failed because of it.
QString saveFailedNoDataDirText(const std::string& directory, Language language);

}  // namespace ravo
