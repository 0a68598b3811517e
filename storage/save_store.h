#pragma once

#include <string>
#include <vector>

#include "storage/data_files.h"
#include "storage/line_file.h"

namespace ravo {

enum class SaveOutcome {
    Saved,        // the line is on the disk
    MissingName,  // empty answer or Cancel: nothing written
    CannotWrite,  // save.txt could not be opened or written; it holds what it held before
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    FileFault fault = FileFault::None;  // why, for CannotWrite
};

// The file part of the Save command, after save.txt has been reopened for
// appending and the player has answered the input box: the deal and the
// name as typed, one line more in save.txt.
SaveResult saveLayout(DataFiles& files, const std::string& dealText, const std::string& typedName);

// Every line left in a file open for reading, in file order, without line ends.
std::vector<std::string> readAllLines(LineFile& file);

}  // namespace ravo
