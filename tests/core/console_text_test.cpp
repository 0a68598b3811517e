#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "storage/text_encoding.h"
#include "tools/console_text.h"
#include "tools/solve_report.h"

namespace {

using ravo::testing::PrintTo;

struct EscapeCase {
    const char* name;
    std::string bytes;
    std::string shown;  // on a terminal
    std::string json;   // as a JSON string literal
};

// Command-line arguments are any bytes. What ravo-solve repeats of them
// must stay UTF-8 without control characters, on standard error and in
// JSON alike.
const EscapeCase kEscapes[] = {
    {"plain", "save.txt", "save.txt", "\"save.txt\""},
    {"cyrillic_and_accents", "Утро é", "Утро é", "\"Утро é\""},
    {"four_byte_character", "\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1", "\"\xF0\x9F\x82\xA1\""},
    {"bytes_that_are_not_utf8", "\xFF\xFE", "\\xFF\\xFE", "\"\\ufffd\\ufffd\""},
    {"windows_1251_word", "\xD3\xF2\xF0\xEE", "\\xD3\\xF2\\xF0\\xEE", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
    {"invalid_byte_beside_valid_text", "Утро\xFF", "Утро\\xFF", "\"Утро\\ufffd\""},
    {"sequence_cut_short_by_ascii", "\xD0" "A", "\\xD0A", "\"\\ufffdA\""},
    {"sequence_cut_short_at_the_end", "x\xE2\x82", "x\\xE2\\x82", "\"x\\ufffd\\ufffd\""},
    {"overlong_slash", "\xC0\xAF", "\\xC0\\xAF", "\"\\ufffd\\ufffd\""},
    {"overlong_three_bytes", "\xE0\x80\xAF", "\\xE0\\x80\\xAF", "\"\\ufffd\\ufffd\\ufffd\""},
    {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80", "\"\\ufffd\\ufffd\\ufffd\""},
    {"past_the_last_code_point", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
    {"lone_continuation", "\x80", "\\x80", "\"\\ufffd\""},
    {"terminal_escape", "a\x1B[2Jb", "a\\x1B[2Jb", "\"a\\u001b[2Jb\""},
    {"line_ends_and_tab", "a\r\n\tb", "a\\r\\n\\tb", "\"a\\u000d\\u000a\\u0009b\""},
    {"nul_and_delete", std::string("a\0b\x7F", 4), "a\\x00b\\x7F", "\"a\\u0000b\\u007f\""},
    {"c1_control", "a\xC2\x9B" "b", "a\\u009Bb", "\"a\\u009bb\""},
    {"first_character_past_c1", "\xC2\xA0", "\xC2\xA0", "\"\xC2\xA0\""},
    {"quote_and_backslash", "a\"b\\c", "a\"b\\c", "\"a\\\"b\\\\c\""},
};

class ConsoleText : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ConsoleText, EscapesWhatATerminalOrAJsonReaderCannotTake)
{
    const EscapeCase& c = GetParam();
    const std::string shown = ravo::tools::printable(c.bytes);
    const std::string json = ravo::tools::jsonString(c.bytes);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(json, c.json);
    EXPECT_TRUE(ravo::isValidUtf8(shown));
    EXPECT_TRUE(ravo::isValidUtf8(json));
    // Shown once more, it stays as it is: a message escaped as a whole
    // keeps the escapes of its pieces.
    EXPECT_EQ(ravo::tools::printable(shown), shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsoleText, ::testing::ValuesIn(kEscapes), ravo::testing::CaseName());

}  // namespace
