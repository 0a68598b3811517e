#pragma once

#include <string>
#include <string_view>

namespace ravo {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Windows-1251, the Russian ANSI code page, to UTF-8. The one unassigned
// byte (0x98) becomes U+0098, as the web's encoders read it.
std::string cp1251ToUtf8(std::string_view bytes);

// A save.txt line as UTF-8: kept when it already is valid UTF-8, otherwise
// read as Windows-1251, the code page a Russian Windows system writes.
std::string decodeSaveLine(std::string_view bytes);

}  // namespace ravo
