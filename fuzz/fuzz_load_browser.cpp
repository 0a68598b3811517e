// Any save.txt: the load dialog offers exactly the layouts that ravo-solve
// finds, ravo-solve --name finds each one under the name the dialog shows,
// the dialog hands back the deal on show and shows only valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "storage/data_files.h"
#include "storage/deal_lookup.h"
#include "storage/line_file.h"
#include "storage/load_browser.h"
#include "storage/save_line.h"
#include "storage/saved_layouts.h"
#include "storage/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& dir = scratchDirectory();
    writeBytes(dir / ravo::kSaveFile, std::string(reinterpret_cast<const char*>(data), size));

    ravo::LoadBrowser browser(dir);
    FUZZ_CHECK(browser.open());
    const auto& f = browser.fields();
    std::vector<std::string> names, deals, lines;
    for (int k = 0; browser.next() == ravo::BrowseNotice::None; ++k) {
        FUZZ_CHECK(f.curRec == k);
        FUZZ_CHECK(ravo::isValidUtf8(f.recText));
        FUZZ_CHECK(f.commaPos == ravo::commaPositions(f.recText));
        const int p48 = f.commaPos[ravo::kDealEndComma];
        const int p49 = f.commaPos[ravo::kNameEndComma];
        FUZZ_CHECK(p49 - p48 >= 2);
        FUZZ_CHECK(f.pickText == f.recText.substr(0, static_cast<std::size_t>(p48 - 1)));
        FUZZ_CHECK(f.shownName ==
                   f.recText.substr(static_cast<std::size_t>(p48 + 1), static_cast<std::size_t>(p49 - p48 - 2)));
        names.push_back(f.shownName);
        deals.push_back(f.pickText);
        lines.push_back(f.recText);
    }
    FUZZ_CHECK(browser.next() == ravo::BrowseNotice::EndOfList);
    // Back to the first, read again from the places kept on the way.
    for (int k = static_cast<int>(lines.size()) - 2; k >= 0; --k) {
        FUZZ_CHECK(browser.previous() == ravo::BrowseNotice::None);
        FUZZ_CHECK(f.curRec == k && f.recText == lines[static_cast<std::size_t>(k)]);
    }
    FUZZ_CHECK(browser.previous() == ravo::BrowseNotice::StartOfList);
    for (std::size_t k = 1; k < lines.size(); ++k) FUZZ_CHECK(browser.next() == ravo::BrowseNotice::None);
    FUZZ_CHECK(browser.load() == (lines.empty() ? ravo::BrowseNotice::NothingOnShow : ravo::BrowseNotice::None));
    const std::string handed = browser.close();
    FUZZ_CHECK(handed == (deals.empty() ? std::string() : deals.back()));
    FUZZ_CHECK(browser.handOverFault() == ravo::FileFault::None);
    // The main window reads the hand-over back as the game does.
    ravo::DataFiles files(dir);
    FUZZ_CHECK(files.readLoadLine() == handed);

    // ravo-solve's reading of the same file, line by line.
    ravo::LineFile file;
    FUZZ_CHECK(file.open(dir / ravo::kSaveFile, ravo::LineFile::Mode::Read));
    std::vector<std::string> layouts;
    while (auto line = file.readTextLine())
        if (auto layout = ravo::savedLayoutOf(*line)) layouts.push_back(*layout);
    FUZZ_CHECK(layouts == lines);
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::size_t first = 0;
        while (names[first] != names[k]) ++first;
        FUZZ_CHECK(ravo::findSavedDeal(layouts, names[k]) == deals[first]);
        // ravo-solve --name, as it reads the file.
        ravo::LineFile again;
        FUZZ_CHECK(again.open(dir / ravo::kSaveFile, ravo::LineFile::Mode::Read));
        const ravo::DealLookup found = ravo::lookUpDeal(again, names[k]);
        FUZZ_CHECK(found.result == ravo::DealLookup::Result::Found && found.deal == deals[first]);
    }
    return 0;
}
