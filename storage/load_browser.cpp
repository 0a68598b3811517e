/*
 * Pages through the layouts read at opening and hands one back through the load file. open resets
 * the fields and fills the list, next and previous move curRec and let showLine split that line,
 * and close writes pickText whichever way the dialog ended, so quit only has to empty it.
 */
#include "storage/load_browser.h"

#include "storage/data_files.h"
#include "storage/saved_layouts.h"

namespace ravo {

// gate_ points into this object, so a copied pointer would still lead to the first object's gate.
LoadBrowser::LoadBrowser(std::filesystem::path directory) : ownGate_(std::move(directory)), gate_(&*ownGate_) {}

LoadBrowser::LoadBrowser(FileGate& gate) : gate_(&gate) {}

bool LoadBrowser::open()
{
    f_ = Fields{};
    f_.engFlag = iniLanguage(gate_->readFirstLine(kIniFile, kMaxIniBytes));
    const bool listOpen = static_cast<bool>(gate_->open(fnList, kSaveFile, LineFile::Mode::Read));
    const FileResult pickOpen = gate_->open(fnPick, kLoadFile, LineFile::Mode::Write);
    handOverFault_ = pickOpen.fault;
    f_.recList = readSavedLayouts(fnList);
    f_.lastRec = static_cast<int>(f_.recList.size()) - 1;
    return listOpen && pickOpen;
}

void LoadBrowser::showLine(int k)
{
    f_.recText = f_.recList[static_cast<std::size_t>(k)];
    f_.commaPos = commaPositions(f_.recText);
    // Every line kept at opening splits.
    SaveLineParts parts = *splitSaveLine(f_.recText);
    f_.shownName = std::move(parts.name);
    f_.pickText = std::move(parts.deal);
}

BrowseNotice LoadBrowser::next()
{
    BrowseNotice notice = BrowseNotice::None;
    // With one layout, curRec goes from -1 to 0, and a second call reports the end and shows
    // layout 0 again; with an empty list it stays at -1.
    if (f_.curRec < f_.lastRec)
        ++f_.curRec;
    else
        notice = BrowseNotice::EndOfList;
    if (f_.curRec >= 0) showLine(f_.curRec);
    return notice;
}

BrowseNotice LoadBrowser::previous()
{
    BrowseNotice notice = BrowseNotice::None;
    if (f_.curRec > 0)
        --f_.curRec;
    else
        notice = BrowseNotice::StartOfList;
    if (f_.curRec >= 0) showLine(f_.curRec);
    return notice;
}

BrowseNotice LoadBrowser::load() { return f_.recText.empty() ? BrowseNotice::NothingOnShow : BrowseNotice::None; }

void LoadBrowser::quit() { f_.pickText.clear(); }

std::string LoadBrowser::close()
{
    // After quit this writes an empty line.
    if (fnPick.isOpen() && !fnPick.writeLine(f_.pickText)) handOverFault_ = fnPick.fault();
    fnPick.close();
    fnList.close();
    return f_.pickText;
}

}  // namespace ravo
