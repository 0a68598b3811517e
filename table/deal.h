#pragma once

#include <cstdint>
#include <optional>

#include "table/table_model.h"

namespace ravo {

// Source of the deal's chance; injectable so that a test can deal a known layout.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double uniform() = 0;  // 0 <= u < 1
    // The number of the deal last drawn, when the draw has one: the same
    // number seeds the same deal everywhere (ravo-solve --seed N).
    virtual std::optional<std::uint32_t> dealNumber() const { return std::nullopt; }
};

// A new random deal: every dealt card onto its own slot, frames cleared,
// dealText rebuilt. The selection and the stacking are left as they were.
void rasklad(TableModel& model, RandomSource& random);

// Lays the current deal out again from its start.
void rasklzan(TableModel& model);

// Puts every dealt card on the slot that deck names (Top first, then Left,
// as the toolkit moves them); shared by the deal, the deal anew and a loaded deal.
void placeDeck(TableModel& model);

// Lays this deck out as the deal in play: deck recorded, every dealt card on
// its slot, the deal marked as made. dealText, the frames, the selection, the
// stacking and the aces are left as they were.
void layOutDeck(TableModel& model, const CardGrid<std::int16_t>& deck);

// A table as the game has it right after dealing this deck on a freshly
// opened window: nothing selected, dealText built from the deck.
TableModel dealtTable(const CardGrid<std::int16_t>& deck);

}  // namespace ravo
