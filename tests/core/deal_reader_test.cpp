/*
 * Checks how lines of text become deals: splitting a saved line into deal and name, parsing the
 * numbers and locating the first problem, and finding a deal in a file with or without a name.
 * What dealPartOf returns is what parseDealText then judges, so a line that is not a saved one
 * reaches the parser whole and fails on its count. The case tables mostly vary one detail of an
 * otherwise good text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/deal_lookup.h"
#include "storage/line_file.h"
#include "storage/save_line.h"
#include "storage/saved_layouts.h"
#include "table/deal_text.h"

namespace ravo {
namespace {

using testing::rotatedDeal;

// Forty-eight numbers and no name; saved, overlong and faulty lines are made by adding to it.
const std::string kDeal = rotatedDeal(6);

TEST(DealReader, ALineIsCutBeforeItsFortyEighthCommaOnlyWhenItIsASavedLine)
{
    // The deal itself has 47 commas, so the added text brings the 48th, where the deal ends, and
    // the 49th, which closes the name. The blank before "my game" is not part of the name.
    const std::string line = kDeal + ", my game, ";
    EXPECT_EQ(dealPartOf(line), kDeal);
    EXPECT_EQ(splitSaveLine(line)->name, "my game");
    EXPECT_EQ(dealPartOf(kDeal), kDeal);
    EXPECT_EQ(splitSaveLine(kDeal), std::nullopt);
    // A name with a comma reads only up to it; the deal is not affected.
    EXPECT_EQ(splitSaveLine(kDeal + ", a,b, ")->name, "a");
    EXPECT_EQ(dealPartOf(kDeal + ", a,b, "), kDeal);
    // A name with no comma after it is no saved line: the text stays whole,
    // and then holds 49 numbers, not a deal with a name.
    EXPECT_EQ(splitSaveLine(kDeal + ", name"), std::nullopt);
    EXPECT_EQ(dealPartOf(kDeal + ", 17"), kDeal + ", 17");
    EXPECT_EQ(parseDealText(dealPartOf(kDeal + ", 17")).error, DealTextError::WrongCount);
}

TEST(DealReader, ASavedDealIsFoundByItsName)
{
    const std::string other = rotatedDeal(7);
    // Two lines share the name "second" but hold different deals, so the result tells which of
    // them was taken.
    const std::vector<std::string> layouts{kDeal + ", first, ", other + ", second, ", kDeal + ", second, "};
    EXPECT_EQ(findSavedDeal(layouts, "second"), other);  // the first line of that name
    EXPECT_EQ(findSavedDeal(layouts, "first"), kDeal);
    EXPECT_EQ(findSavedDeal(layouts, "third"), std::nullopt);
    // A name must match as a whole; a mere beginning of it finds nothing.
    EXPECT_EQ(findSavedDeal(layouts, "secon"), std::nullopt);
}

struct ProblemCase {
    const char* name;
    std::string text;
    DealTextError error;
    // Counts the pieces between commas, valid or not, so the empty text counts as 1.
    int numbers;
    // Counted from 1; 0 when no single piece is to blame, as with a wrong count.
    int position;
    // The offending piece with its zeros and stray characters kept, but without surrounding
    // blanks: a piece of blanks alone is reported as "".
    std::string piece;
    // Set for a repeat only: the position where the same number stood first.
    int firstPosition = 0;
};

using ravo::testing::PrintTo;

class DealProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DealProblems, PointAtTheFirstOffendingNumberAsWritten)
{
    const ProblemCase& c = GetParam();
    const ParsedDeal p = parseDealText(c.text);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.numbers, c.numbers);
    EXPECT_EQ(p.position, c.position);
    EXPECT_EQ(p.piece, c.piece);
    EXPECT_EQ(p.firstPosition, c.firstPosition);
    if (!p.ok()) {
        EXPECT_EQ(formatDealText(p.deck), formatDealText({})) << "a refused text leaves no deck";
    }
}

// Card k of the deal on slot k, but for the pieces given.
std::string withPieces(std::initializer_list<std::pair<int, std::string>> pieces)
{
    std::string text;
    for (int k = 1; k <= 48; ++k) {
        std::string piece = std::to_string(k);
        for (const auto& [position, given] : pieces)
            if (position == k) piece = given;
        // The first piece follows a blank and the others a comma and a blank, giving " 1, 2, 3"
        // and so on, the form of a deal text.
        text += (k > 1 ? ", " : " ") + piece;
    }
    return text;
}
std::string withPiece(int position, const std::string& piece) { return withPieces({{position, piece}}); }

// Repeats are compared by value and blamed on the later place. With "7" on position 20, position 7
// already holds 7, so 20 is reported with 7 as the first. With "0000037" on position 2, it is the
// plain 37 on position 37 that is refused. A carriage return is accepted after the last number but
// not before a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealProblems,
    ::testing::Values(
        ProblemCase{"Good", kDeal, DealTextError::None, 48, 0, ""},
        ProblemCase{"LeadingZerosAndATrailingCr", withPieces({{3, "003"}, {48, "48\r"}}), DealTextError::None, 48,
                    0, ""},
        ProblemCase{"TooFew", " 1, 2, 3", DealTextError::WrongCount, 3, 0, ""},
        ProblemCase{"Empty", "", DealTextError::WrongCount, 1, 0, ""},
        ProblemCase{"TooMany", kDeal + ", 1", DealTextError::WrongCount, 49, 0, ""},
        ProblemCase{"Letters", withPiece(5, "x5"), DealTextError::NotANumber, 48, 5, "x5"},
        ProblemCase{"Blank", withPiece(48, " "), DealTextError::NotANumber, 48, 48, ""},
        ProblemCase{"LeadingCarriageReturn", withPiece(3, "\r3"), DealTextError::NotANumber, 48, 3, "\r3"},
        ProblemCase{"Zero", withPiece(3, "0"), DealTextError::OutOfRange, 48, 3, "0"},
        ProblemCase{"FortyNine", withPiece(17, "49"), DealTextError::OutOfRange, 48, 17, "49"},
        ProblemCase{"Twice", withPiece(20, "7"), DealTextError::Repeated, 48, 20, "7", 7},
        ProblemCase{"ZeroPaddedRepeat", withPiece(40, "0000037"), DealTextError::Repeated, 48, 40, "0000037", 37},
        ProblemCase{"RepeatAfterAZeroPadded", withPieces({{2, "0000037"}}), DealTextError::Repeated, 48, 37, "37",
                    2}),
    ravo::testing::CaseName());

struct LookupCase {
    const char* name;
    std::string file;
    // Without a value the first line that is not blank is taken, whether it has a name or not.
    std::optional<std::string> savedName;
    DealLookup::Result result;
    std::string deal;
    // Counted from 1, blank and overlong lines included. Without a deal it is the line where the
    // search ended: 2 for a file of two blank lines.
    int line;
};

class DealLookups : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DealLookups, AnswerAsRavoSolveReadsAFile)
{
    const LookupCase& c = GetParam();
    testing::ScratchDir dir;
    dir.write("input.txt", c.file);
    LineFile in;
    // Stops the test here on failure, so the lookup never runs on a file that is not open.
    ASSERT_TRUE(in.open(dir / "input.txt", LineFile::Mode::Read));
    const DealLookup found = lookUpDeal(in, c.savedName);
    EXPECT_EQ(found.result, c.result);
    EXPECT_EQ(found.deal, c.deal);
    EXPECT_EQ(found.line, c.line);
}

using Result = DealLookup::Result;
INSTANTIATE_TEST_SUITE_P(
    Cases, DealLookups,
    ::testing::Values(
        LookupCase{"FirstLineNotBlank", "  \r\n\r\n" + kDeal + ", named, \r\nlater\r\n", std::nullopt, Result::Found, kDeal, 3},
        LookupCase{"AllBlank", " \r\n\r\n", std::nullopt, Result::NoDeal, "", 2},
        LookupCase{"OverlongBeforeAnyDeal", std::string(kMaxLineBytes + 1, ' ') + "\r\n" + kDeal, std::nullopt,
                   Result::OverlongLine, "", 1},
        LookupCase{"ByNameTheFirstOfThatName",
                   kDeal + ", a, \r\n" + kDeal + ", open\r\n" + rotatedDeal(9) + ", b, \r\n" + kDeal + ", b, \r\n",
                   "b", Result::Found, rotatedDeal(9), 3},
        LookupCase{"ByNameNotOnALineTheDialogPassesOver", kDeal + ", open\r\n", "open", Result::NoSuchName, "", 1},
        LookupCase{"ByNamePastAnOverlongLine",
                   std::string(kMaxLineBytes + 5, 'x') + "\r\n" + kDeal + ", after, \r\n", "after", Result::Found, kDeal,
                   2}),
    ravo::testing::CaseName());

}  // namespace
}  // namespace ravo
