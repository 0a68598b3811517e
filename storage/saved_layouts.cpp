#include "storage/saved_layouts.h"

#include "storage/save_line.h"
#include "storage/text_encoding.h"

namespace ravo {

std::optional<std::string> savedLayoutOf(const TextLine& line)
{
    if (line.overlong) return std::nullopt;
    // Decoding keeps every comma and makes no other byte one, or nothing:
    // a line that cannot be cut as read is passed over undecoded.
    const CommaPositions at = commaPositions(line.bytes);
    if (at[kNameEndComma] == 0 || at[kNameEndComma] - at[kDealEndComma] < 2) return std::nullopt;
    return decodeSaveLine(line.bytes);
}

std::vector<std::string> readSavedLayouts(LineFile& file)
{
    std::vector<std::string> layouts;
    while (std::optional<TextLine> line = file.readTextLine())
        if (std::optional<std::string> layout = savedLayoutOf(*line)) layouts.push_back(std::move(*layout));
    return layouts;
}

std::optional<std::string> findSavedDeal(const std::vector<std::string>& layouts, const std::string& name)
{
    for (const std::string& layout : layouts) {
        std::optional<SaveLineParts> parts = splitSaveLine(layout);
        // A saved name holding a comma matches only by its part before that comma.
        if (parts && parts->name == name) return std::move(parts->deal);
    }
    return std::nullopt;
}

}  // namespace ravo
