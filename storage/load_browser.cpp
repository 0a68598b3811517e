#include "storage/load_browser.h"

#include "storage/data_files.h"
#include "storage/save_line.h"
#include "storage/save_store.h"
#include "storage/text_encoding.h"

namespace ravo {

LoadBrowser::LoadBrowser(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool LoadBrowser::open()
{
    f_ = Fields{};
    f_.engFlag = iniSaysEnglish(readFirstLine(directory_ / kIniFile)) ? 1 : 0;
    const bool listOpen = fnList.open(directory_ / kSaveFile, LineFile::Mode::Read);
    const bool pickOpen = fnPick.open(directory_ / kLoadFile, LineFile::Mode::Write);
    for (std::string& line : readAllLines(fnList)) {
        std::string decoded = decodeSaveLine(line);
        if (splitSaveLine(decoded)) f_.recList.push_back(std::move(decoded));
    }
    f_.lastRec = static_cast<int>(f_.recList.size()) - 1;
    return listOpen && pickOpen;
}

void LoadBrowser::showLine(int k)
{
    f_.recText = f_.recList[static_cast<std::size_t>(k)];
    f_.commaPos.fill(0);
    std::size_t start = 0;
    for (int i = 1; i <= kNameEndComma; ++i) {
        const std::size_t at = f_.recText.find(',', start);
        f_.commaPos[static_cast<std::size_t>(i)] = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
        start = at == std::string::npos ? 0 : at + 1;
    }
    // Every line kept at opening splits, so both commas are there and far
    // enough apart.
    const auto dealEnd = static_cast<std::size_t>(f_.commaPos[kDealEndComma]);
    const auto nameEnd = static_cast<std::size_t>(f_.commaPos[kNameEndComma]);
    f_.shownName = f_.recText.substr(dealEnd + 1, nameEnd - dealEnd - 2);
    f_.pickText = f_.recText.substr(0, dealEnd - 1);
}

BrowseNotice LoadBrowser::next()
{
    BrowseNotice notice = BrowseNotice::None;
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
    fnPick.writeLine(f_.pickText);
    fnPick.close();
    fnList.close();
    return f_.pickText;
}

}  // namespace ravo
