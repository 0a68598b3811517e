/*
 * Appends a named save through DataFiles, passing its fault on when the write fails, and drains an
 * open file line by line.
 */
#include "storage/save_store.h"

#include "storage/save_line.h"

namespace ravo {

SaveResult saveLayout(DataFiles& files, const std::string& dealText, const std::string& typedName)
{
    if (typedName.empty()) return {SaveOutcome::MissingName};
    const FileResult written = files.appendSave(makeSaveLine(dealText, typedName));
    if (written) return {SaveOutcome::Saved};
    return {SaveOutcome::CannotWrite, written.fault};
}

std::vector<std::string> readAllLines(LineFile& file)
{
    // An empty line is still a value and is kept; only nullopt ends the loop.
    std::vector<std::string> lines;
    while (std::optional<std::string> line = file.readLine()) lines.push_back(std::move(*line));
    return lines;
}

}  // namespace ravo
