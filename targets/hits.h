#pragma once

#include "table/table_model.h"

namespace ravo {

// What a click at a point of the table reaches: the frontmost card under
// it, else an uncovered place image, else nothing (slot frames take none).
struct Hit {
    enum class Kind { Nothing, Card, Place } kind = Kind::Nothing;
    CardId card;
    int place = 0;  // 1..11 when kind is Place

    static constexpr Hit onCard(CardId c) { return Hit{Kind::Card, c, 0}; }
    static constexpr Hit onPlace(int number) { return Hit{Kind::Place, {}, number}; }
    friend bool operator==(const Hit&, const Hit&) = default;
};

Hit hitTest(const TableModel& model, int xTwips, int yTwips);

}  // namespace ravo
