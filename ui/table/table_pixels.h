#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "table/geometry.h"
#include "table/table_model.h"
#include "targets/hits.h"
#include "ui/toolkit/twips.h"

namespace ravo {

// Where things of the table are in pixels, so that the view, the drag, the
// ring, the marks and a screen reader agree on where a card is.

inline QSize cardPixelSize() { return {toPixels(geo::kCardWidth), toPixels(geo::kCardHeight)}; }
inline QSize tablePixelSize() { return {toPixels(geo::kClientWidth), toPixels(geo::kClientHeight)}; }

// Where a card (or place image) at these twips is drawn.
inline QRect cardRect(int leftTwips, int topTwips)
{
    return QRect(QPoint(toPixels(leftTwips), toPixels(topTwips)), cardPixelSize());
}

// Centre of a card or place image: where a player clicks it.
inline QPoint pixelOf(int leftTwips, int topTwips) { return cardRect(leftTwips, topTwips).center(); }

// What a click at this pixel of the table reaches.
inline Hit hitAtPixel(const TableModel& model, QPoint at) { return hitTest(model, toTwips(at.x()), toTwips(at.y())); }

}  // namespace ravo
