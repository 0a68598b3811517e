#pragma once

#include <string>

#include "table/deal_text.h"
#include "table/table_model.h"

namespace ravo {

// Lays out the deal in dealText: deck filled from it, every dealt card on
// its slot, and the deal marked as in play (gameState 2). The selection and
// the aces stay as they are. A text that is not a real deal is refused and
// leaves the model untouched; the error says why.
DealTextError vizraskl(TableModel& model);

enum class LoadedDealResult {
    NothingChosen,  // the dialog handed back an empty line
    LaidOut,
    Refused,        // not a real deal: the table and dealText are as before
};

struct LoadedDeal {
    LoadedDealResult result = LoadedDealResult::NothingChosen;
    DealTextError error = DealTextError::None;
};

// The line the load dialog handed back: when not empty and a real deal, it
// becomes dealText and is laid out; otherwise nothing changes.
LoadedDeal takeLoadedDeal(TableModel& model, const std::string& handedBack);

}  // namespace ravo
