#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <vector>

#include "solver/moves.h"
#include "table/table_model.h"

class QPainter;

namespace ravo {

// A hint is shown in blue and cyan, so that no one takes it for the gold
// frame of a selected card or the black and white keyboard ring, whether or
// not they tell red from green; one of the two colours stands out on the
// green felt, the other on a white card face. The card to move gets a solid
// frame and a filled corner, where it goes a dashed outline only.
inline const QColor kHintOuter(0, 70, 255);
inline const QColor kHintInner(0, 235, 255);

// The card rectangles, in the view's pixels, that the move names on this
// table: its card, then the card or place image it goes to.
std::vector<QRect> hintMarkRects(const TableModel& model, const solver::Move& move);

// What a mark around `card` paints: the frame lies a little outside it.
QRect hintMarkArea(const QRect& card);

// The first card is the one to move, any other where it goes.
void paintHintMarks(QPainter& painter, const QRegion& exposed, const std::vector<QRect>& cards);

// The size of the filled corner on the card to move, in pixels along each edge.
inline constexpr int kHintCorner = 16;

}  // namespace ravo
