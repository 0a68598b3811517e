/*
 * Checks the catalogue of Russian and English texts from two sides. Walks over all entries look
 * for gaps between the languages and for console lines that are too long; fixed examples then pin
 * down lookup, the filling of placeholders, the noun forms after a number and the names of cards.
 * A new entry comes under the walks by itself, but a new rule of grammar needs examples of its
 * own.
 */
#include "texts/text_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "case_name.h"

namespace ravo {
namespace {

// The placeholders a text takes, "%1" and the like, as a set.
std::set<char> placeholders(std::string_view text)
{
    std::set<char> found;
    // Comparing k + 1 with the size keeps the look at the next character inside the text and lets
    // an empty text end the loop at once; size() - 1 would wrap round there.
    for (std::size_t k = 0; k + 1 < text.size(); ++k)
        if (text[k] == '%' && text[k + 1] >= '1' && text[k + 1] <= '9') found.insert(text[k + 1]);
    return found;
}

TEST(TextCatalogue, EveryEntrySpeaksBothLanguages)
{
    for (const TextEntry& e : allTexts()) {
        SCOPED_TRACE(e.english);
        EXPECT_FALSE(e.russian.empty());
        EXPECT_FALSE(e.english.empty());
        // Marked alike only where one wording is meant for both.
        EXPECT_EQ(e.russian == e.english, e.sameInBoth) << e.russian;
        // Sets are compared, so a translation may reorder or repeat its placeholders, but one that
        // drops %2 or adds %3 fails.
        EXPECT_EQ(placeholders(e.russian), placeholders(e.english)) << e.russian;
    }
}

// A text that ravo-solve lays out in lines itself, as its help, reads in a
// terminal of 80 columns without wrapping.
TEST(TextCatalogue, ConsolePagesFitATerminal)
{
    for (const TextEntry& e : allTexts()) {
        // Only console texts that hold a line break count as laid out; a single-line text may be
        // of any length.
        if (e.shown != Shown::Console || e.english.find('\n') == std::string_view::npos) continue;
        for (const std::string_view text : {e.russian, e.english}) {
            std::size_t columns = 0;
            for (const char ch : text) {
                if (ch == '\n') {
                    columns = 0;
                    continue;
                }
                // One column per character: count all but UTF-8's continuation bytes.
                if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++columns;
                // The limit is 79, one short of the terminal's width, so the 80th character of a
                // line is the first to fail.
                EXPECT_LE(columns, 79u) << text.substr(0, 60);
                // Stops at the first line that is too long; otherwise each further character of it
                // would report a failure again.
                if (columns > 79) break;
            }
        }
    }
}

TEST(TextCatalogue, GivesTheSideOfTheLanguageAsked)
{
    EXPECT_EQ(textOf(TextId::ProgramTitle, Language::Russian), "Раво v2.0");
    EXPECT_EQ(textOf(TextId::ProgramTitle, Language::English), "Ravo v2.0");
}

TEST(TextCatalogue, FillsPlaceholdersInTurnAndLeavesOthersAlone)
{
    EXPECT_EQ(filled(TextId::ToLeftFreeCell, Language::English, {"3"}), "to the free cell left of row 3");
    EXPECT_EQ(filled(TextId::CardOfSuit, Language::Russian, {"дама", "бубен"}), "дама бубен");
    // A missing argument leaves its placeholder for the reader to notice.
    EXPECT_EQ(filled(TextId::CardOfSuit, Language::English, {"7"}), "7 of %2");
}

TEST(TextCatalogue, CountsTakeTheirNounForm)
{
    // The last digit picks the form: 1 gives "ход", 2 to 4 give "хода", the rest "ходов". Numbers
    // ending in 11 to 14 break this and take "ходов", so 112 differs from 122 though both end in
    // 2.
    const std::pair<long long, const char*> russian[] = {
        {1, "1 ход"},       {3, "3 хода"},      {5, "5 ходов"},     {11, "11 ходов"},
        {14, "14 ходов"},   {21, "21 ход"},     {112, "112 ходов"}, {122, "122 хода"},
        {0, "0 ходов"},     {2, "2 хода"},      {4, "4 хода"},      {12, "12 ходов"},
        {24, "24 хода"},    {101, "101 ход"},   {111, "111 ходов"},
    };
    // Only the id of the singular is passed; counted() gets to the other forms from it.
    for (const auto& [n, words] : russian) EXPECT_EQ(counted(n, TextId::MovesOne, Language::Russian), words);
    EXPECT_EQ(counted(1, TextId::MovesOne, Language::English), "1 move");
    EXPECT_EQ(counted(2, TextId::MovesOne, Language::English), "2 moves");
    // English asks only whether the number is 1, so 21 takes the plural where Russian goes back to
    // the singular.
    EXPECT_EQ(counted(21, TextId::MovesOne, Language::English), "21 moves");
    EXPECT_EQ(counted(1, TextId::PositionsOne, Language::Russian), "1 позиция");
    // This noun stays in the genitive plural after 3, where a plain count would read "3 позиции";
    // the form depends on the id as well as on the number.
    EXPECT_EQ(counted(3, TextId::LimitPositionsOne, Language::Russian), "3 позиций");
}

struct CardCase {
    const char* name;
    // Suit, then rank: suits 1 to 4 are hearts, spades, diamonds and clubs, and ranks 1, 11, 12
    // and 13 are ace, jack, queen and king, so {3, 12} is the queen of diamonds.
    CardId card;
    GrammarCase grammarCase;
    Numerals numerals;
    const char* english;
    const char* russian;
};
using ravo::testing::PrintTo;

class CardWords : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardWords, NameTheCardInBothLanguages)
{
    const CardCase& c = GetParam();
    // The case and the numerals are passed for English too, but the 7 of hearts reads the same in
    // the nominative and the accusative. In Russian, digits replace only the number cards' names,
    // so a king is still "короля".
    EXPECT_EQ(cardText(c.card, c.grammarCase, Language::English, c.numerals), c.english);
    EXPECT_EQ(cardText(c.card, c.grammarCase, Language::Russian, c.numerals), c.russian);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardWords,
    ::testing::Values(CardCase{"SevenNominative", {1, 7}, GrammarCase::Nominative, Numerals::Words, "7 of hearts", "семёрка червей"},
                      CardCase{"SevenAccusative", {1, 7}, GrammarCase::Accusative, Numerals::Words, "7 of hearts", "семёрку червей"},
                      CardCase{"FiveGenitive", {2, 5}, GrammarCase::Genitive, Numerals::Words, "5 of spades", "пятёрки пик"},
                      CardCase{"AceNominative", {2, 1}, GrammarCase::Nominative, Numerals::Words, "ace of spades", "туз пик"},
                      CardCase{"KingAccusativeDigits", {3, 13}, GrammarCase::Accusative, Numerals::Digits, "king of diamonds", "короля бубен"},
                      CardCase{"QueenAccusative", {3, 12}, GrammarCase::Accusative, Numerals::Words, "queen of diamonds", "даму бубен"},
                      CardCase{"TenDigits", {4, 10}, GrammarCase::Nominative, Numerals::Digits, "10 of clubs", "10 треф"},
                      CardCase{"TwoGenitiveDigits", {4, 2}, GrammarCase::Genitive, Numerals::Digits, "2 of clubs", "2 треф"},
                      CardCase{"JackGenitiveDigits", {4, 11}, GrammarCase::Genitive, Numerals::Digits, "jack of clubs", "валета треф"}),
    ::ravo::testing::CaseName());

}  // namespace
}  // namespace ravo
