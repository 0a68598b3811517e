// Any text as a deal text: an accepted one formats and parses back to
// itself; a refused one names its fault consistently.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "table/deal_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ravo::ParsedDeal parsed = ravo::parseDealText(text);
    int commas = 0;
    for (char ch : text) commas += ch == ',' ? 1 : 0;
    // Empty input has no commas and must still count as one number; "1,2,3" has two and counts as
    // three.
    FUZZ_CHECK(parsed.numbers == commas + 1);
    if (parsed.ok()) {
        const std::string formatted = ravo::formatDealText(parsed.deck);
        const ravo::ParsedDeal again = ravo::parseDealText(formatted);
        FUZZ_CHECK(again.ok());
        // The second formatting is compared with the first, not with the input, so an accepted
        // text may be spelled differently from the formatter's own output.
        FUZZ_CHECK(ravo::formatDealText(again.deck) == formatted);
        bool seen[ravo::kDealtCardCount + 1] = {};
        ravo::forEachDealtCard([&](ravo::CardId card) {
            const int slot = parsed.deck[card];
            // Slots count from 1, hence the extra element in seen. The range is tested first, so a
            // bad slot never indexes the array.
            FUZZ_CHECK(slot >= 1 && slot <= ravo::kDealtCardCount && !seen[slot]);
            seen[slot] = true;
        });
        return 0;
    }
    // Holds both ways: a wrong count is reported ahead of any other fault.
    FUZZ_CHECK((parsed.error == ravo::DealTextError::WrongCount) == (parsed.numbers != ravo::kDealtCardCount));
    if (parsed.error == ravo::DealTextError::WrongCount) {
        FUZZ_CHECK(parsed.position == 0);
    } else {
        FUZZ_CHECK(parsed.position >= 1 && parsed.position <= ravo::kDealtCardCount);
        FUZZ_CHECK(parsed.piece.size() <= text.size());
        FUZZ_CHECK((parsed.firstPosition != 0) == (parsed.error == ravo::DealTextError::Repeated));
        // A number at 3 repeated at 7 gives firstPosition 3 and position 7; other faults leave
        // firstPosition 0.
        FUZZ_CHECK(parsed.firstPosition < parsed.position);
    }
    return 0;
}
