#pragma once

#include <gtest/gtest.h>

#include "play/card_click.h"
#include "table/table_model.h"

namespace ravo::testing {

// Selects a card as the player does, with a click, and says plainly when the
// table does not let it be selected: the first step of most rule tests.
//   ASSERT_TRUE(selectByClick(m, card));
inline ::testing::AssertionResult selectByClick(TableModel& m, CardId card)
{
    const Outcome outcome = onCardClick(m, card);
    if (m.selState == kCardSelected && m.selected() == card && m.framed[card] && outcome == Outcome{})
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cardName(card) << " could not be selected: selState " << m.selState
                                         << ", notice " << static_cast<int>(outcome.notice)
                                         << (outcome.moved ? ", something moved" : "");
}

}  // namespace ravo::testing
