#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <vector>

#include "solver/moves.h"
#include "table/table_model.h"

class QPainter;

namespace ravo {

// A hint is shown as a frame of its own around the card to move and around
// where it goes: blue and cyan, so that no one takes it for the gold frame of
// a selected card, whether or not they tell red from green.
inline const QColor kHintOuter(0, 70, 255);
inline const QColor kHintInner(0, 235, 255);

// The card rectangles, in the view's pixels, that the move names on this
// table: its card, then the card or place image it goes to.
std::vector<QRect> hintMarkRects(const TableModel& model, const solver::Move& move);

// What a mark around `card` paints: the frame lies a little outside it.
QRect hintMarkArea(const QRect& card);

void paintHintMarks(QPainter& painter, const QRegion& exposed, const std::vector<QRect>& cards);

}  // namespace ravo
