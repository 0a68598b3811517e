#pragma once

#include <QPoint>
#include <QString>
#include <vector>

#include "form2_fixture.h"

namespace ravo::testing {

inline Hit card(int row, int col) { return Hit::onCard(CardId{row, col}); }
inline Hit place(int number) { return Hit::onPlace(number); }

// The middle of a card or place image, in the table's pixels.
inline QPoint pointOf(const TableModel& m, const Hit& hit)
{
    if (hit.kind == Hit::Kind::Card) return pixelOf(m.left(hit.card), m.top(hit.card));
    return pixelOf(placeNumber(hit.place).left, placeNumber(hit.place).top);
}

// What a player can tell apart after a step: where every card lies, what
// is framed and selected, and every box shown so far.
struct Seen {
    CardGrid<Twips> left, top;
    CardGrid<bool> framed;
    int selState;
    CardId selected;
    std::vector<QString> boxes;
    bool operator==(const Seen&) const = default;
};

inline Seen seen(const Form2Harness& h)
{
    const TableModel& m = h.window->model();
    Seen s{m.cardLeft, m.cardTop, m.framed, m.selState, m.selected(), {}};
    for (const auto& box : h.dialogs.boxes) s.boxes.push_back(box.text);
    return s;
}

}  // namespace ravo::testing
