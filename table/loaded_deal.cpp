/*
 * The text is parsed in full before the table is touched, so a refusal has only dealText to
 * restore.
 */
#include "table/loaded_deal.h"

#include <utility>

#include "table/deal.h"

namespace ravo {

DealTextError vizraskl(TableModel& model)
{
    const ParsedDeal parsed = parseDealText(model.dealText);
    if (!parsed.ok()) return parsed.error;
    layOutDeck(model, parsed.deck);
    return DealTextError::None;
}

LoadedDeal takeLoadedDeal(TableModel& model, const std::string& handedBack)
{
    if (handedBack.empty()) return {};
    // vizraskl reads dealText, so the new line must be in place first.
    std::string current = std::exchange(model.dealText, handedBack);
    const DealTextError error = vizraskl(model);
    if (error == DealTextError::None) return {LoadedDealResult::LaidOut, error};
    model.dealText = std::move(current);
    return {LoadedDealResult::Refused, error};
}

}  // namespace ravo
