#pragma once

#include <vector>

#include "table/table_model.h"
#include "targets/click_points.h"
#include "targets/hits.h"

namespace ravo {

// Something on the table that a click can reach now: a card, an ace, an
// open free cell or the centre cell.
struct FocusTarget {
    Hit hit;
    int gridRow = 1;  // 1..5, from the top
    Twips left = 0;   // of the card or place image
    Twips top = 0;
    ClickPoint point;  // a click here reaches it
    // The part a player sees, in twips: a card under a stack shows a strip.
    int visibleLeft = 0, visibleTop = 0, visibleWidth = 0, visibleHeight = 0;
    bool covered = false;  // another card lies over part of it
};

// The targets the way the eye reads the table: grid rows from the top,
// empty rows left out, each row from left to right (a stack's strip before
// its front card).
using FocusRows = std::vector<std::vector<FocusTarget>>;
FocusRows focusRows(const TableModel& model);

const FocusTarget* findTarget(const FocusRows& rows, const Hit& hit);

enum class FocusMove { Left, Right, Up, Down, Home, End };

// Where a key takes the ring from `from`; it stays put at the table's edges.
// From a hit that is no target it goes to the first target.
Hit focusStep(const FocusRows& rows, const Hit& from, FocusMove move);

// The fewest keys that take the ring from `from` to `to`; none when it is
// there already or `to` is no target.
std::vector<FocusMove> focusRoute(const FocusRows& rows, const Hit& from, const Hit& to);

// Where the ring goes once the table changed under it: the same target
// while a click still reaches it, else the one nearest to where it was.
Hit focusKept(const FocusRows& rows, const Hit& was, int wasLeft, int wasTop);

}  // namespace ravo
