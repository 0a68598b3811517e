// Any line as a save.txt line: the cutter agrees with the comma positions
// as the load dialog counts them, and a line the game writes cuts back to
// its deal and name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "storage/save_line.h"

namespace {
// The dialog's own count: the first comma at or after a start position,
// 49 times, positions from 1, 0 when there is none.
int commaFrom(const std::string& text, int start)
{
    for (std::size_t k = static_cast<std::size_t>(start - 1); k < text.size(); ++k)
        if (text[k] == ',') return static_cast<int>(k) + 1;
    return 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    int pos[ravo::kNameEndComma + 1] = {};
    int start = 1;
    for (int i = 1; i <= ravo::kNameEndComma; ++i) {
        pos[i] = start == 0 ? 0 : commaFrom(line, start);
        start = pos[i] == 0 ? 0 : pos[i] + 1;
    }
    const ravo::CommaPositions at = ravo::commaPositions(line);
    for (int i = 1; i <= ravo::kNameEndComma; ++i) FUZZ_CHECK(at[static_cast<std::size_t>(i)] == pos[i]);

    const auto parts = ravo::splitSaveLine(line);
    const bool cuttable = pos[ravo::kNameEndComma] != 0 && pos[ravo::kNameEndComma] - pos[ravo::kDealEndComma] >= 2;
    FUZZ_CHECK(parts.has_value() == cuttable);
    if (parts) {
        const int p48 = pos[ravo::kDealEndComma];
        const int p49 = pos[ravo::kNameEndComma];
        FUZZ_CHECK(parts->deal == line.substr(0, static_cast<std::size_t>(p48 - 1)));
        FUZZ_CHECK(parts->name == line.substr(static_cast<std::size_t>(p48 + 1), static_cast<std::size_t>(p49 - p48 - 2)));
        FUZZ_CHECK(ravo::dealPartOf(line) == parts->deal);
    } else {
        FUZZ_CHECK(ravo::dealPartOf(line) == line);
    }

    // Written by the game: a deal of 47 commas and any name come back, the
    // name up to its first comma.
    std::string deal(" 1");
    for (int k = 2; k <= 48; ++k) deal += ", " + std::to_string(k);
    const std::string written = ravo::makeSaveLine(deal, line);
    FUZZ_CHECK(written.find('\n') == std::string::npos);
    const auto back = ravo::splitSaveLine(written);
    FUZZ_CHECK(back && back->deal == deal);
    const std::string stored = written.substr(deal.size() + 2, written.size() - deal.size() - 4);
    FUZZ_CHECK(back->name == stored.substr(0, stored.find(',')));
    return 0;
}
