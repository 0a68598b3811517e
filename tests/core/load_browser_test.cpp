/*
 * Drives LoadBrowser over real files in a scratch directory and checks its fields after each step
 * and the line it leaves in the load file. Opening empties that file and shows nothing; next and
 * previous then walk the layouts of the save file, and close writes one line, the deal on show or
 * an empty one, and returns the same text. The layouts are made from a running number, so a test
 * can work out the deal, name and line expected at each place. Other tests cover damaged lines,
 * text encodings, the language setting and changes to the save file while browsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/load_browser.h"
#include "storage/save_line.h"
#include "storage/saved_layouts.h"

namespace ravo {
namespace {

using testing::rotatedDeal;
using testing::ScratchDir;

std::string fileOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A save.txt of saved layouts named name0, name1, ...
std::string savedLayouts(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(makeSaveLine(rotatedDeal(i), "name" + std::to_string(i)));
    return fileOf(lines);
}

// The directory is declared before the browser because the browser is built from its path, and
// members are built in the order they are declared.
struct Browse {
    ScratchDir dir;
    LoadBrowser browser{dir.path()};

    // The files must be in place before open(), and the line left in the load file lets a test see
    // that opening empties it. EXPECT is used because ASSERT cannot be used in a constructor.
    explicit Browse(const std::string& saveTxt, const char* ini = "1")
    {
        dir.write(kIniFile, std::string(ini) + "\r\n");
        dir.write(kSaveFile, saveTxt);
        dir.write(kLoadFile, "left over from before\r\n");
        EXPECT_TRUE(browser.open());
    }
    const LoadBrowser::Fields& f() const { return browser.fields(); }
    // Deals repeat after 48 shifts, so layouts 5 and 53 have the same deal text; the name and
    // curRec tell them apart.
    void expectShowing(int k)
    {
        EXPECT_EQ(f().curRec, k);
        EXPECT_EQ(f().shownName, "name" + std::to_string(k));
        EXPECT_EQ(f().pickText, rotatedDeal(k));
        EXPECT_EQ(f().recText, makeSaveLine(rotatedDeal(k), "name" + std::to_string(k)));
    }
    void expectNothingOnShow()
    {
        EXPECT_EQ(f().curRec, -1);
        EXPECT_EQ(f().shownName, "");
        EXPECT_EQ(f().pickText, "");
        EXPECT_EQ(f().recText, "");
    }
};

TEST(LoadBrowser, OpeningEmptiesLoadTxtAndShowsNothing)
{
    Browse b(savedLayouts(3));
    EXPECT_EQ(b.dir.read(kLoadFile), "");
    b.expectNothingOnShow();
}

TEST(LoadBrowser, EmptyFileOnlyAnswersWithMessages)
{
    Browse b("");
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
    b.expectNothingOnShow();
    EXPECT_EQ(b.browser.previous(), BrowseNotice::StartOfList);
    b.expectNothingOnShow();
    EXPECT_EQ(b.browser.load(), BrowseNotice::NothingOnShow);
    EXPECT_EQ(b.browser.close(), "");
    // Closing with nothing to hand back still writes a line end, so the file holds one empty line
    // and is not the empty file that opening left.
    EXPECT_EQ(b.dir.read(kLoadFile), "\r\n");
}

TEST(LoadBrowser, NextAndPreviousStopAtBothEndsKeepingTheLineOnShow)
{
    Browse b(savedLayouts(3));
    EXPECT_EQ(b.browser.next(), BrowseNotice::None);
    b.expectShowing(0);
    EXPECT_EQ(b.browser.next(), BrowseNotice::None);
    b.expectShowing(1);
    EXPECT_EQ(b.browser.next(), BrowseNotice::None);
    b.expectShowing(2);
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
    b.expectShowing(2);
    // The refused step past the end did not move the place, so one step back from layout 2 gives
    // layout 1 and not 2 again.
    EXPECT_EQ(b.browser.previous(), BrowseNotice::None);
    b.expectShowing(1);
    EXPECT_EQ(b.browser.previous(), BrowseNotice::None);
    b.expectShowing(0);
    EXPECT_EQ(b.browser.previous(), BrowseNotice::StartOfList);
    b.expectShowing(0);
    EXPECT_EQ(b.browser.load(), BrowseNotice::None);
    EXPECT_EQ(b.browser.close(), rotatedDeal(0));
    EXPECT_EQ(b.dir.read(kLoadFile), rotatedDeal(0) + "\r\n");
}

TEST(LoadBrowser, PreviousFirstOnlySaysStartOfList)
{
    Browse b(savedLayouts(3));
    // With nothing shown yet the place is before the first layout; stepping back from there does
    // not wrap round to the last.
    EXPECT_EQ(b.browser.previous(), BrowseNotice::StartOfList);
    b.expectNothingOnShow();
    EXPECT_EQ(b.browser.load(), BrowseNotice::NothingOnShow);
}

TEST(LoadBrowser, QuitHandsBackNothingEvenWithALayoutOnShow)
{
    Browse b(savedLayouts(2));
    b.browser.next();
    // Closing alone would hand back the layout on show, as the next test does without calling
    // load(), so it is quit() that makes the answer empty.
    b.browser.quit();
    EXPECT_EQ(b.browser.close(), "");
    EXPECT_EQ(b.dir.read(kLoadFile), "\r\n");
}

TEST(LoadBrowser, ALaterOpeningClosedBeforeShowingHandsBackNothing)
{
    Browse b(savedLayouts(2));
    b.browser.next();
    b.browser.next();
    EXPECT_EQ(b.browser.close(), rotatedDeal(1));
    // The same browser is opened again, so the layout handed back a moment ago must not linger in
    // the fields or in the file.
    ASSERT_TRUE(b.browser.open());
    b.expectNothingOnShow();
    EXPECT_EQ(b.browser.close(), "");
    EXPECT_EQ(b.dir.read(kLoadFile), "\r\n");
}

TEST(LoadBrowser, LanguageIsEnglishOnlyForIniOne)
{
    // The whole line has to be "1": a trailing space or a second digit already gives Russian, and
    // so does an empty line.
    const struct {
        const char* ini;
        Language engFlag;
    } cases[] = {{"1", Language::English},
                 {"2", Language::Russian},
                 {"", Language::Russian},
                 {"1 ", Language::Russian},
                 {"11", Language::Russian}};
    for (const auto& c : cases) {
        Browse b("", c.ini);
        EXPECT_EQ(b.f().engFlag, c.engFlag) << '"' << c.ini << '"';
    }
    ScratchDir noIni;
    LoadBrowser browser(noIni.path());
    // The answer is not checked, since this directory has no save file either; the language has to
    // be set all the same.
    browser.open();
    EXPECT_EQ(browser.fields().engFlag, Language::Russian);
}

TEST(LoadBrowser, ANameWithACommaShowsUpToItAndHandsBackTheWholeDeal)
{
    Browse b(fileOf({makeSaveLine(rotatedDeal(11), "a,b")}));
    b.browser.next();
    EXPECT_EQ(b.f().shownName, "a");
    EXPECT_EQ(b.f().pickText, rotatedDeal(11));
    const std::string& line = b.f().recText;
    // The places in commaPos count from 1, hence the - 1 for substr. The 48th comma ends the
    // deal's last number and the name runs to the 49th, three characters on: comma, space, "a",
    // comma. The "b" after it is left out of the name.
    EXPECT_EQ(line.substr(static_cast<std::size_t>(b.f().commaPos[48] - 1), 4), ", a,");
    EXPECT_EQ(b.f().commaPos[49], b.f().commaPos[48] + 3);
}

TEST(LoadBrowser, MoreThan101LinesAreAllBrowsed)
{
    Browse b(savedLayouts(150));
    for (int k = 0; k < 150; ++k) {
        ASSERT_EQ(b.browser.next(), BrowseNotice::None);
        ASSERT_EQ(b.f().shownName, "name" + std::to_string(k));
    }
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
    b.expectShowing(149);
    EXPECT_EQ(b.browser.close(), rotatedDeal(149));
}

TEST(LoadBrowser, LinesThatCannotBeTakenApartArePassedOverAndTheFileIsLeftAsItWas)
{
    const std::string good0 = makeSaveLine(rotatedDeal(0), "name0");
    const std::string good1 = makeSaveLine(rotatedDeal(1), "name1");
    const std::string saveTxt = fileOf({
        "too short, 1, 2",
        good0,
        "",
        rotatedDeal(5) + ", no end",   // 48 commas
        rotatedDeal(6) + ",, x, ",     // 48th and 49th side by side
        good1,
        rotatedDeal(7),                // a bare deal, 47 commas
    });
    // Only lines that can be taken apart are counted: good1 is the sixth line of the file but is
    // shown as layout 1.
    Browse b(saveTxt);
    b.browser.next();
    b.expectShowing(0);
    b.browser.next();
    b.expectShowing(1);
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
    b.browser.close();
    EXPECT_EQ(b.dir.read(kSaveFile), saveTxt);
}

TEST(LoadBrowser, RussianNamesFromAWindowsSystemAndUtf8NamesBothShow)
{
    const std::string deal0 = rotatedDeal(20);
    const std::string deal1 = rotatedDeal(21);
    // "Ёлка №1" and "Мой расклад" as a Russian Windows system writes them.
    const std::string cp1251 = deal0 + ", \xA8\xEB\xEA\xE0 \xB9" "1, \r\n" + deal1 +
                               ", \xCC\xEE\xE9 \xF0\xE0\xF1\xEA\xEB\xE0\xE4, \r\n";
    // In the bytes above, the literal is split before the "1" because a hex escape would otherwise
    // take that digit as part of itself. This line is UTF-8 in the same file, so the encoding has
    // to be told line by line.
    const std::string utf8 = makeSaveLine(rotatedDeal(22), "Ёлка №2") + "\r\n";
    Browse b(cp1251 + utf8);
    b.browser.next();
    EXPECT_EQ(b.f().shownName, "Ёлка №1");
    EXPECT_EQ(b.f().pickText, deal0);
    b.browser.next();
    EXPECT_EQ(b.f().shownName, "Мой расклад");
    EXPECT_EQ(b.f().pickText, deal1);
    b.browser.next();
    EXPECT_EQ(b.f().shownName, "Ёлка №2");
}

TEST(LoadBrowser, ALastLineWithoutLineEndIsStillALayout)
{
    // The second layout ends without a line end, right where the file stops.
    const std::string torn = savedLayouts(1) + makeSaveLine(rotatedDeal(1), "name1");
    Browse b(torn);
    b.browser.next();
    b.browser.next();
    b.expectShowing(1);
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
}

// The layouts are read as the pages turn, from where the last step stopped
// or from a place kept on the way: any walk back and forth shows what
// reading the whole file gives, line for line.
TEST(LoadBrowser, AnyWalkThroughManyLayoutsShowsWhatReadingThemAllGives)
{
    // The file starts with a UTF-8 byte order mark directly before the first deal, which must not
    // make that line unreadable.
    std::string saveTxt = "\xEF\xBB\xBF";
    for (int i = 0; i < 300; ++i) {
        // Junk and blank lines make line numbers drift away from layout numbers, and some layouts
        // end in a bare newline. Before layout 38, for one, come both a junk line and a blank one.
        if (i % 7 == 3) saveTxt += "cannot be taken apart, " + std::to_string(i) + "\r\n";
        if (i % 11 == 5) saveTxt += "\r\n";
        // Every third name as a Russian Windows system writes it.
        const std::string name = i % 3 == 0 ? "\xC8\xEC\xFF " + std::to_string(i) : "name" + std::to_string(i);
        saveTxt += makeSaveLine(rotatedDeal(i % 48), name) + (i % 13 == 0 ? "\n" : "\r\n");
    }
    Browse b(saveTxt);
    LineFile whole;
    ASSERT_TRUE(whole.open(b.dir / kSaveFile, LineFile::Mode::Read));
    const std::vector<std::string> layouts = readSavedLayouts(whole);
    ASSERT_EQ(layouts.size(), 300u);
    const auto expectOnShow = [&](int k) {
        ASSERT_EQ(b.f().curRec, k);
        ASSERT_EQ(b.f().recText, layouts[static_cast<std::size_t>(k)]) << "layout " << k;
    };

    for (int k = 0; k < 300; ++k) {
        ASSERT_EQ(b.browser.next(), BrowseNotice::None);
        expectOnShow(k);
    }
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
    // Layout 299 is still on show after the refused step, so the first step back gives 298.
    for (int k = 298; k >= 0; --k) {
        ASSERT_EQ(b.browser.previous(), BrowseNotice::None);
        expectOnShow(k);
    }
    EXPECT_EQ(b.browser.previous(), BrowseNotice::StartOfList);
    // Runs of steps each way, of every length up to past a kept place.
    int k = 0;
    for (int run = 1; run < 60; ++run) {
        // Even runs go back and odd ones forward, with 1 to 41 steps. Run 1 takes 3 % 41 + 1 = 4
        // steps to layout 4; run 2 would take 7 back, but the fifth answers StartOfList and ends
        // the run at layout 0. A refused step leaves k alone, as it leaves the browser's place.
        const bool back = run % 2 == 0 && k > 0;
        for (int step = 0; step < run * 3 % 41 + 1; ++step) {
            const BrowseNotice notice = back ? b.browser.previous() : b.browser.next();
            if (notice != BrowseNotice::None) break;
            k += back ? -1 : 1;
            expectOnShow(k);
        }
    }
    EXPECT_EQ(b.browser.close(), splitSaveLine(layouts[static_cast<std::size_t>(k)])->deal);
}

// Only the file as it was when the dialog opened is paged through, as when
// the whole of it was read at opening: another game saving meanwhile adds
// its line after the end.
TEST(LoadBrowser, ALayoutSavedByAnotherGameWhileTheDialogIsOpenComesAfterTheEnd)
{
    Browse b(savedLayouts(2));
    DataFiles otherGame(b.dir.path());
    ASSERT_TRUE(otherGame.reopenSaveForAppend());
    ASSERT_TRUE(otherGame.appendSave(makeSaveLine(rotatedDeal(9), "meanwhile")));
    b.browser.next();
    b.browser.next();
    EXPECT_EQ(b.browser.next(), BrowseNotice::EndOfList);
    b.expectShowing(1);
    b.browser.close();
    // Only a new opening takes in the added line, which then follows the two layouts already
    // known.
    ASSERT_TRUE(b.browser.open());
    b.browser.next();
    b.browser.next();
    EXPECT_EQ(b.browser.next(), BrowseNotice::None);
    EXPECT_EQ(b.f().shownName, "meanwhile");
}

TEST(LoadBrowser, MissingSaveTxtLeavesNothingToShow)
{
    ScratchDir dir;
    LoadBrowser browser(dir.path());
    // A failed open must leave the browser usable: it answers as if the list were empty, and close
    // still writes its empty line.
    EXPECT_FALSE(browser.open());
    EXPECT_EQ(browser.next(), BrowseNotice::EndOfList);
    EXPECT_EQ(browser.close(), "");
    EXPECT_EQ(dir.read(kLoadFile), "\r\n");
}

}  // namespace
}  // namespace ravo
