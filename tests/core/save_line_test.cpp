/*
 * Pins down the text form of one saved layout: makeSaveLine joins a deal and a typed name into a
 * line, and splitSaveLine cuts such a line apart again by counting commas. A deal brings 47 commas
 * of its own, so the 48th ends the deal and the 49th ends the name. The tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "layout_fixture.h"
#include "storage/save_line.h"

namespace ravo {
namespace {

using testing::rotatedDeal;

TEST(SaveLine, IsDealCommaBlankNameCommaBlank)
{
    const std::string deal = rotatedDeal(0);
    ASSERT_EQ(deal.size(), 182u);
    const std::string line = makeSaveLine(deal, "abc");
    // The 182 characters of the deal and the 7 of ", abc, " make 189.
    EXPECT_EQ(line.size(), 189u);
    EXPECT_EQ(line, deal + ", abc, ");
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 49);
}

TEST(SaveLine, NameIsStoredAsTypedButLineBreaksBecomeBlanks)
{
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"   ", "   "},
        {" lead and trail ", " lead and trail "},
        {"a,b", "a,b"},
        {"Ёлка №1", "Ёлка №1"},
        {"a\nb", "a b"},
        {"a\r\nb", "a b"},
        {"a\rb", "a b"},
        {"\n\n", "  "},
        {"end\r\n", "end "},
        {"\r\r\n", "  "},
    };
    // A CR LF pair is one break and so is either alone, which is why "\r\r\n" leaves two blanks.
    for (const auto& c : cases) EXPECT_EQ(makeSaveLine(" 1", c.typed), " 1, " + c.stored + ", ") << c.typed;
}

TEST(SaveLine, SplitsAtThe48thAnd49thComma)
{
    const std::string deal = rotatedDeal(5);
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"abc", "abc"},
        {"a,b", "a"},
        {",lead", ""},
        {"  ", "  "},
        {"Ёлка №1", "Ёлка №1"},
    };
    // The first comma after the name's start ends it: "a,b" comes back as "a", and ",lead" as an
    // empty name.
    for (const auto& c : cases) {
        const auto parts = splitSaveLine(makeSaveLine(deal, c.name));
        ASSERT_TRUE(parts) << c.name;
        EXPECT_EQ(parts->deal, deal) << c.name;
        EXPECT_EQ(parts->name, c.shown) << c.name;
    }
}

TEST(SaveLine, NameStartsTwoCharactersAfterThe48thCommaWhateverStandsThere)
{
    const std::string deal = rotatedDeal(1);
    EXPECT_EQ(splitSaveLine(deal + ",xname, tail")->name, "name");
    EXPECT_EQ(splitSaveLine(deal + ",x,")->name, "");
    EXPECT_EQ(splitSaveLine(deal + ", name,")->deal, deal);
}

TEST(SaveLine, LinesThatCannotBeCutAreRefused)
{
    const std::string deal = rotatedDeal(2);
    // With ",," the 49th comma stands where the character before the name belongs, so the name
    // would end before it starts; a 50th comma further on does not help.
    const std::string cases[] = {
        "",
        "garbage",
        deal,                 // 47 commas
        deal + ", name",      // 48: the name has no end
        deal + ",,",          // 48th and 49th side by side
        deal + ",, name, ",
    };
    for (const std::string& line : cases) EXPECT_FALSE(splitSaveLine(line)) << line;
}

}  // namespace
}  // namespace ravo
