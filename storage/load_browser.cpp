/*
 * Steps through saved layouts one at a time and hands the chosen deal back through a file. open()
 * resets the shared fields and readies both files; next() and previous() then fetch a layout and
 * pass it to show(), which fills those fields. close() writes whatever deal they hold by then.
 */
#include "storage/load_browser.h"

#include "storage/data_files.h"

namespace ravo {

// ownGate_ is declared before gate_, so it exists when its address is taken.
LoadBrowser::LoadBrowser(std::filesystem::path directory) : ownGate_(std::move(directory)), gate_(&*ownGate_) {}

LoadBrowser::LoadBrowser(FileGate& gate) : gate_(&gate) {}

bool LoadBrowser::open()
{
    f_ = Fields{};
    f_.engFlag = iniLanguage(gate_->readFirstLine(kIniFile, kMaxIniBytes));
    const bool listOpen = static_cast<bool>(gate_->open(fnList, kSaveFile, LineFile::Mode::Read));
    const FileResult pickOpen = gate_->open(fnPick, kLoadFile, LineFile::Mode::Write);
    handOverFault_ = pickOpen.fault;
    pages_.open(fnList);
    return listOpen && pickOpen;
}

void LoadBrowser::show(std::string layout)
{
    f_.recText = std::move(layout);
    f_.commaPos = commaPositions(f_.recText);
    // Every layout the pages give splits.
    SaveLineParts parts = *splitSaveLine(f_.recText);
    f_.shownName = std::move(parts.name);
    f_.pickText = std::move(parts.deal);
}

// At either end the layout on show stays on show.
BrowseNotice LoadBrowser::next()
{
    // From -1, as open() leaves it, this asks for index 0.
    std::optional<std::string> layout = pages_.layout(f_.curRec + 1);
    if (!layout) return BrowseNotice::EndOfList;
    ++f_.curRec;
    show(std::move(*layout));
    return BrowseNotice::None;
}

BrowseNotice LoadBrowser::previous()
{
    // At 0 or -1 the pages are not asked, which keeps the index from going negative.
    std::optional<std::string> layout = f_.curRec > 0 ? pages_.layout(f_.curRec - 1) : std::nullopt;
    if (!layout) return BrowseNotice::StartOfList;
    --f_.curRec;
    show(std::move(*layout));
    return BrowseNotice::None;
}

BrowseNotice LoadBrowser::load() { return f_.recText.empty() ? BrowseNotice::NothingOnShow : BrowseNotice::None; }

// close() then writes an empty line and returns an empty string.
void LoadBrowser::quit() { f_.pickText.clear(); }

std::string LoadBrowser::close()
{
    // When load.txt never opened, the fault stored by open() stands.
    if (fnPick.isOpen() && !fnPick.writeLine(f_.pickText)) handOverFault_ = fnPick.fault();
    fnPick.close();
    pages_.close();
    fnList.close();
    return f_.pickText;
}

}  // namespace ravo
