#pragma once

#include <filesystem>

namespace ravo {

// Why the data folder the player asked for cannot hold the game's files.
enum class DataDirFault {
    None,
    NotAFolder,    // the culprit is a file, a device, ... where a folder should be
    LinkToNothing, // the culprit is a link that leads to no folder
    NameTooLong,   // a part of the name is longer than the system allows
    PathTooLong,   // the whole name is
    NoPermission,  // the culprit may not be written in
    NoEntry,       // the culprit may not be looked into
    ReadOnly,      // the culprit lies on a read-only file system
    TakesNoFiles,  // the culprit is a folder where no file can be made
    CannotCreate,  // any other failure to make the culprit
};

// The data folder as it was entered, or why not.
struct DataDirResult {
    DataDirFault fault = DataDirFault::None;
    // The folder, or the part of its name, at fault, in full.
    std::filesystem::path culprit;
    explicit operator bool() const { return fault == DataDirFault::None; }
};

}  // namespace ravo
