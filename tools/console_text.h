#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ravo::tools {

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0
// when the byte there starts none (a stray continuation, an overlong form,
// a surrogate, a code point past U+10FFFF, a sequence cut short).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// Text as a terminal can show it safely: UTF-8 with no control character.
// Bytes that are not UTF-8 and control characters become escapes (\xFF,
// \x1B, \r, \t, \n; \u0085 for the C1 controls); everything else is kept.
std::string printable(std::string_view text);

}  // namespace ravo::tools
