/*
 * Pins down three functions that work on raw bytes: isValidUtf8 judges strict UTF-8, cp1251ToUtf8
 * turns Windows-1251 into UTF-8, and decodeSaveLine chooses between keeping a line and converting
 * it. One test runs the converter's output through the validator, so the two are also checked
 * against each other. Expected texts are plain literals, so the source must be compiled as UTF-8.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "storage/text_encoding.h"

namespace ravo {
namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    bool valid;
};

TEST(TextEncoding, Utf8ValidityIsStrict)
{
    // One case is written as two literals because a hex escape takes in every hex digit that
    // follows it, and the letter a is one.
    const Utf8Case cases[] = {
        {"empty", "", true},
        {"ASCII", " 5, 48, name, ", true},
        {"Cyrillic", "Ёлка №1", true},
        {"four-byte", "\xF0\x9F\x83\x8F", true},
        {"largest code point", "\xF4\x8F\xBF\xBF", true},
        {"lone continuation byte", "\x80", false},
        {"cut short at the end", "\xD0", false},
        {"cut short before ASCII", "\xE2\x84" "a", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"Windows-1251 word", "\xCF\xF0\xE8\xE2\xE5\xF2", false},
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.what;
}

TEST(TextEncoding, Cp1251LettersAndSignsBecomeTheirUnicodeCharacters)
{
    EXPECT_EQ(cp1251ToUtf8("\xC0\xC1\xC2\xDF\xE0\xFF"), "АБВЯая");
    EXPECT_EQ(cp1251ToUtf8("\xA8\xB8"), "Ёё");
    EXPECT_EQ(cp1251ToUtf8("\xB9"), "№");
    EXPECT_EQ(cp1251ToUtf8("\x80\x81\x8F\x90\x9F"), "ЂЃЏђџ");
    EXPECT_EQ(cp1251ToUtf8("\xA5\xB4\xAA\xBA\xAF\xBF\xB2\xB3\xA1\xA2"), "ҐґЄєЇїІіЎў");
    EXPECT_EQ(cp1251ToUtf8("\x88\x96\x97\x85\x99\xAB\xBB\x84\x93"), "€–—…™«»„“");
    EXPECT_EQ(cp1251ToUtf8("\xA0"), "\u00A0");
    EXPECT_EQ(cp1251ToUtf8("\x98"), "\u0098");
    EXPECT_EQ(cp1251ToUtf8(" 5, 48, x, "), " 5, 48, x, ");
    // The length is given because a plain literal would stop at the zero byte.
    EXPECT_EQ(cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(TextEncoding, EveryCp1251ByteGivesItsOwnValidCharacter)
{
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b) {
        const std::string decoded = cp1251ToUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_TRUE(isValidUtf8(decoded)) << b;
        seen.insert(decoded);
    }
    // 256 different results mean that no two bytes share a character, so nothing is lost in the
    // conversion.
    EXPECT_EQ(seen.size(), 256u);
}

TEST(TextEncoding, SaveLineIsKeptAsUtf8OrReadAsCp1251)
{
    EXPECT_EQ(decodeSaveLine(" 1, 2, Ёлка, "), " 1, 2, Ёлка, ");
    EXPECT_EQ(decodeSaveLine(" 1, 2, \xA8\xEB\xEA\xE0, "), " 1, 2, Ёлка, ");
    // One stray byte makes the whole line Windows-1251.
    EXPECT_EQ(decodeSaveLine("\xD0\x81 \xB9"), "РЃ №");
}

}  // namespace
}  // namespace ravo
