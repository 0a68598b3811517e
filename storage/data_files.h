#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_gate.h"
#include "storage/line_file.h"
#include "storage/scratch_share.h"
#include "table/language.h"

namespace ravo {

inline constexpr const char* kIniFile = "ini.txt";
inline constexpr const char* kSaveFile = "save.txt";
inline constexpr const char* kSave1File = "save1.txt";
inline constexpr const char* kLoadFile = "load.txt";

// How long a save waits for another game's save to end.
inline constexpr std::chrono::milliseconds kSaveLockPatience{5000};

// "1" alone means English; anything else, a missing file included, Russian.
Language iniLanguage(const std::optional<std::string>& firstLine);

// A data file that could not be used, and why.
struct StorageProblem {
    const char* file;
    FileFault fault;
    bool operator==(const StorageProblem& other) const
    {
        return std::string_view(file) == other.file && fault == other.fault;
    }
};

struct StartupResult {
    std::vector<StorageProblem> problems;
    explicit operator bool() const { return problems.empty(); }
};

// The main window's data files and their handles, from start-up to exit.
// Names are taken in the directory given (by default the current directory,
// at the moment of each opening). Every operation reports failure instead
// of throwing, so a read-only directory still lets the game be played.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path directory = {});

    std::filesystem::path pathOf(const char* name) const { return gate_.pathOf(name); }
    const std::filesystem::path& directory() const { return gate_.directory(); }
    // Shared with the load dialog, so that a file refused once stays refused.
    FileGate& gate() { return gate_; }

    std::optional<std::string> readIniLine();
    FileResult writeIni(Language language);

    // Start-up: save1.txt and load.txt emptied, unless another game runs in
    // the folder (they are then its), and save.txt created if missing.
    // Every file that cannot be used is named, ini.txt too when it was
    // refused as it was read.
    StartupResult openAtStartup();
    // The deal just made replaces save1.txt.
    FileResult writeSave1(const std::string& dealText);

    // Save: save.txt reopened for appending before the player is asked.
    FileResult reopenSaveForAppend();
    LineFile& saveFile() { return save_; }
    // One line more at the end of save.txt, through the handle reopened
    // above, under a lock that every game saving into the same folder
    // takes. A last line left without its line end (by a crash) is ended
    // first, so the new line never runs into it. True only once the line is
    // on the disk; when it cannot be, save.txt is cut back to what it held
    // before: no part of the line stays, and nothing another game added is
    // cut.
    FileResult appendSave(const std::string& line);
    // Load: both handles closed while the load dialog has the files.
    void closeForLoad();
    // The deal handed back by the load dialog; the handle stays open.
    std::optional<std::string> readLoadLine();

    // Exit: language stored, save.txt kept, the scratch files removed by
    // the last game running in the folder.
    FileResult unload(Language language);

private:
    FileGate gate_;
    ScratchShare scratch_;
    ScratchShare::Company company_ = ScratchShare::Company::Unknown;
    LineFile save1_;
    LineFile save_;
    LineFile load_;
    FileFault saveOpenFault_ = FileFault::None;  // why save.txt's handle is not open
};

}  // namespace ravo
