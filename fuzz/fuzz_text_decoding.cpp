// Any bytes as a saved name: what the game shows is always valid UTF-8,
// UTF-8 is kept as it is, Windows-1251 gives one character per byte, and a
// line cuts into deal and name decoded exactly when it does as read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "storage/save_line.h"
#include "storage/text_encoding.h"

namespace {
std::size_t characters(const std::string& utf8)
{
    std::size_t count = 0;
    for (char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string shown = ravo::decodeSaveLine(bytes);
    FUZZ_CHECK(ravo::isValidUtf8(shown));
    if (ravo::isValidUtf8(bytes)) FUZZ_CHECK(shown == bytes);
    const std::string cp1251 = ravo::cp1251ToUtf8(bytes);
    FUZZ_CHECK(ravo::isValidUtf8(cp1251));
    FUZZ_CHECK(characters(cp1251) == bytes.size());
    for (std::size_t k = 0; k < bytes.size(); ++k)
        if (static_cast<unsigned char>(bytes[k]) < 0x80) FUZZ_CHECK(cp1251.find(bytes[k]) != std::string::npos);
    FUZZ_CHECK(ravo::splitSaveLine(bytes).has_value() == ravo::splitSaveLine(shown).has_value());
    FUZZ_CHECK(ravo::splitSaveLine(bytes).has_value() == ravo::splitSaveLine(cp1251).has_value());
    return 0;
}
