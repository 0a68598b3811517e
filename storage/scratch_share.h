#pragma once

#include <filesystem>

#include "storage/file_gate.h"
#include "storage/line_file.h"

namespace ravo {

// save1.txt and load.txt are shared by every game running in one folder
// (the menu entry starts them all in the same one). Each game holds a
// shared flock on save1.txt for its whole life, so the first to start knows
// that what the scratch files hold is left over, and only the last to quit
// removes them. The kernel drops a killed game's lock with the game.
class ScratchShare {
public:
    enum class Company {
        First,    // no other game runs: held exclusively until settle()
        Joined,   // other games run here: their scratch files are kept
        Unknown,  // save1.txt takes no lock (refused, or no locks there)
    };

    // Blocks only while another game is starting or quitting.
    Company join(FileGate& gate);
    // After a First join: the scratch files emptied, other games may join.
    void settle();

    // At exit: true when this is the last game, which then removes the
    // scratch files before release(); a game still starting waits for it.
    bool lastToLeave();
    void release() { held_.close(); }

private:
    LineFile held_;
    std::filesystem::path path_;
};

}  // namespace ravo
