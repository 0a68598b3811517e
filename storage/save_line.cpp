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

std::optional<SaveLineParts> splitSaveLine(const std::string& line)
{
    std::size_t dealEnd = std::string::npos;
    std::size_t nameEnd = std::string::npos;
    int commas = 0;
    for (std::size_t i = 0; i < line.size() && commas < kNameEndComma; ++i) {
        if (line[i] != ',') continue;
        ++commas;
        if (commas == kDealEndComma) dealEnd = i;
        if (commas == kNameEndComma) nameEnd = i;
    }
    if (nameEnd == std::string::npos || nameEnd - dealEnd < 2) return std::nullopt;
    return SaveLineParts{line.substr(0, dealEnd), line.substr(dealEnd + 2, nameEnd - dealEnd - 2)};
}

}  // namespace ravo
