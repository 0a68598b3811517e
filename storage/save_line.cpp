/*
 * Builds a save line and cuts one up again by counting commas. commaPositions locates them, and
 * splitSaveLine turns the last two into cuts. dealPartOf falls back to the whole text when no cut
 * is possible.
 */
#include "storage/save_line.h"

namespace ravo {

std::string makeSaveLine(const std::string& dealText, const std::string& name)
{
    std::string line = dealText;
    line += ", ";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        if (ch == '\r' && i + 1 < name.size() && name[i + 1] == '\n') continue;  // CR LF is one break
        line.push_back(ch == '\r' || ch == '\n' ? ' ' : ch);
    }
    line += ", ";
    return line;
}

CommaPositions commaPositions(std::string_view line)
{
    CommaPositions at{};
    std::size_t from = 0;
    for (int i = 1; i <= kNameEndComma; ++i) {
        const std::size_t comma = line.find(',', from);
        if (comma == std::string_view::npos) break;
        at[static_cast<std::size_t>(i)] = static_cast<int>(comma) + 1;
        from = comma + 1;
    }
    return at;
}

std::optional<SaveLineParts> splitSaveLine(std::string_view line)
{
    const CommaPositions at = commaPositions(line);
    const int dealEnd = at[kDealEndComma];
    const int nameEnd = at[kNameEndComma];
    // Commas at 170 and 175 leave a name of 175 - 170 - 2 = 3 characters; a gap of 2 is an empty
    // name, and a gap of 1 would make the length negative.
    if (nameEnd == 0 || nameEnd - dealEnd < 2) return std::nullopt;
    return SaveLineParts{std::string(line.substr(0, static_cast<std::size_t>(dealEnd - 1))),
                         std::string(line.substr(static_cast<std::size_t>(dealEnd + 1),
                                                 static_cast<std::size_t>(nameEnd - dealEnd - 2)))};
}

std::string dealPartOf(const std::string& text)
{
    std::optional<SaveLineParts> parts = splitSaveLine(text);
    return parts ? std::move(parts->deal) : text;
}

}  // namespace ravo
