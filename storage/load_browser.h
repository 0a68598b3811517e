#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/file_gate.h"
#include "storage/layout_pages.h"
#include "storage/line_file.h"
#include "storage/save_line.h"
#include "table/language.h"

namespace ravo {

// What the load dialog must tell the player after a button.
enum class BrowseNotice {
    None,
    EndOfList,      // Next on the last layout (or on none)
    StartOfList,    // Previous on the first layout (or on none)
    NothingOnShow,  // Load before any layout was shown: the dialog stays open
};

// The load dialog without its window: the saved layouts paged one at a
// time, and the deal chosen handed back through load.txt.
class LoadBrowser {
public:
    // The layouts themselves are not held: they are read as the pages turn.
    struct Fields {
        int curRec = -1;          // index of the layout on show, -1 for none
        std::string pickText;     // deal part of the layout on show
        std::string recText;      // the whole line on show, as UTF-8
        Language engFlag = Language::Russian;
        CommaPositions commaPos{};  // 1..49: positions, from 1, of the commas of recText
        std::string shownName;    // what Text1 shows
    };

    // Files are named in this directory (empty: the current one).
    explicit LoadBrowser(std::filesystem::path directory = {});
    // Files opened through the main window's gate, which remembers refusals.
    explicit LoadBrowser(FileGate& gate);
    LoadBrowser(const LoadBrowser&) = delete;
    LoadBrowser& operator=(const LoadBrowser&) = delete;

    // Reads the language, opens save.txt, whose layouts are then read as
    // Next and Previous ask for them, and empties load.txt. Lines that
    // cannot be taken apart are passed over; save.txt itself is only read.
    // False when save.txt or load.txt cannot be opened; the dialog then
    // simply has nothing to show.
    bool open();

    BrowseNotice next();
    BrowseNotice previous();
    // None: the dialog closes handing back the layout on show.
    BrowseNotice load();
    // Nothing is handed back; the dialog then closes.
    void quit();
    // However the dialog closes: pickText written as load.txt's one line,
    // both files closed. Returns what was handed back, which holds even when
    // load.txt could not take it.
    std::string close();
    // Why load.txt did not take the hand-over; None when it did.
    FileFault handOverFault() const { return handOverFault_; }

    const Fields& fields() const { return f_; }
    Language language() const { return f_.engFlag; }

private:
    void show(std::string layout);

    std::optional<FileGate> ownGate_;
    FileGate* gate_;
    FileFault handOverFault_ = FileFault::None;
    LineFile fnList;
    LineFile fnPick;
    LayoutPages pages_;
    Fields f_;
};

}  // namespace ravo
