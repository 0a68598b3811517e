#pragma once

#include "table/table_model.h"

namespace ravo {

// Source of the deal's chance; injectable so that a test can deal a known layout.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double uniform() = 0;  // 0 <= u < 1
};

// A new random deal: every dealt card onto its own slot, frames cleared,
// dealText rebuilt. The selection and the stacking are left as they were.
void rasklad(TableModel& model, RandomSource& random);

// Lays the current deal out again from its start.
void rasklzan(TableModel& model);

// Puts every dealt card on the slot that deck names (Top first, then Left,
// as the toolkit moves them); shared by the deal, the deal anew and a loaded deal.
void placeDeck(TableModel& model);

}  // namespace ravo
