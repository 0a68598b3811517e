#include "table/deal_text.h"

namespace ravo {

std::string formatDealText(const CardGrid<std::int16_t>& deck)
{
    std::string text;
    forEachDealtCard([&](CardId card) {
        if (!text.empty()) text += ',';
        text += ' ';
        text += std::to_string(deck[card]);
    });
    return text;
}

}  // namespace ravo
