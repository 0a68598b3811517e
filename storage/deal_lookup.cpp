/*
 * Scans a stream line by line for one deal, by name or as the first line that is not blank, and
 * says how the scan ended.
 */
#include "storage/deal_lookup.h"

#include "storage/save_line.h"
#include "storage/saved_layouts.h"

namespace ravo {

DealLookup lookUpDeal(LineFile& in, const std::optional<std::string>& name)
{
    using Result = DealLookup::Result;
    int number = 0;
    while (std::optional<TextLine> line = in.readTextLine()) {
        ++number;
        if (name) {
            const std::optional<std::string> layout = savedLayoutOf(*line);
            // The line still counts, so number stays the line's place in the file.
            if (!layout) continue;
            if (std::optional<std::string> deal = findSavedDeal({*layout}, *name))
                return {Result::Found, std::move(*deal), number};
            continue;
        }
        if (line->overlong) return {Result::OverlongLine, {}, number};
        if (line->bytes.find_first_not_of(' ') == std::string::npos) continue;
        return {Result::Found, dealPartOf(line->bytes), number};
    }
    // The loop ends alike at the limit, on a failed read and at the end, so the first two are
    // ruled out before reporting no deal.
    if (in.stoppedAtLimit()) return {Result::InputTooLong, {}, number};
    if (in.readFailed()) return {Result::ReadFailed, {}, number};
    return {name ? Result::NoSuchName : Result::NoDeal, {}, number};
}

}  // namespace ravo
