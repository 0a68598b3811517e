#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "storage/line_file.h"

namespace ravo {

inline constexpr const char* kIniFile = "ini.txt";
inline constexpr const char* kSaveFile = "save.txt";
inline constexpr const char* kSave1File = "save1.txt";
inline constexpr const char* kLoadFile = "load.txt";

// "1" alone means English; anything else, a missing file included, Russian.
bool iniSaysEnglish(const std::optional<std::string>& firstLine);

// The main window's data files and their handles, from start-up to exit.
// Names are taken in the directory given (by default the current directory,
// at the moment of each opening). Every operation reports failure instead
// of throwing, so a read-only directory still lets the game be played.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path directory = {});

    std::filesystem::path pathOf(const char* name) const { return directory_ / name; }
    const std::filesystem::path& directory() const { return directory_; }

    std::optional<std::string> readIniLine() const;
    bool writeIni(bool english) const;

    // Start-up: save1.txt and load.txt emptied, save.txt created if missing.
    // False when any of them cannot be opened.
    bool openAtStartup();
    // The deal just made replaces save1.txt.
    bool writeSave1(const std::string& dealText);

    // Save: save.txt reopened for appending before the player is asked.
    bool reopenSaveForAppend();
    LineFile& saveFile() { return save_; }
    // One line more at the end of save.txt, through the handle reopened
    // above. A last line left without its line end (by a crash) is ended
    // first, so the new line never runs into it. True only once the line is
    // on the disk.
    bool appendSave(const std::string& line);
    // Load: both handles closed while the load dialog has the files.
    void closeForLoad();
    // The deal handed back by the load dialog; the handle stays open.
    std::optional<std::string> readLoadLine();

    // Exit: language stored, scratch files removed, save.txt kept.
    bool unload(bool english);

private:
    std::filesystem::path directory_;
    LineFile save1_;
    LineFile save_;
    LineFile load_;
};

}  // namespace ravo
