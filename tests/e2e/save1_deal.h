#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "table/deal_text.h"

namespace ravo {

// The deal a running game wrote to save1.txt; none when it cannot be read.
inline std::optional<CardGrid<std::int16_t>> save1Deal(const char* path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const ParsedDeal deal = parseDealText(line);
    if (!deal.ok()) return std::nullopt;
    return deal.deck;
}

}  // namespace ravo
