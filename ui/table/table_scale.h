#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "table/geometry.h"
#include "ui/table/table_pixels.h"

namespace ravo {

// Where the table's own pixels (those of the window it was laid out for)
// lie on a widget of another size: magnified by one factor for both axes,
// so the table keeps its proportions, and centred. The view, its hit test,
// the ring, the marks, the drag and the screen reader all map through one
// of these, so that they agree on where a card is at every size.
//
// Corners are mapped and rounded to whole pixels; all cards share one size,
// so a picture drawn for that size lands on whole pixels, never resampled.
class TableScale {
public:
    // The table as it was built: the widget's pixels are the table's.
    TableScale() = default;
    TableScale(double factor, QPoint offset) : factor_(factor), offset_(offset) {}

    // The largest table that fits `widget`, centred in it; never smaller
    // than the table's own size.
    static TableScale fitting(QSize widget)
    {
        const QSize table = tablePixelSize();
        const double factor = std::max(1.0, std::min(double(widget.width()) / table.width(),
                                                     double(widget.height()) / table.height()));
        const QSize shown(scaled(table.width(), factor), scaled(table.height(), factor));
        return TableScale(factor, QPoint(std::max(0, (widget.width() - shown.width()) / 2),
                                         std::max(0, (widget.height() - shown.height()) / 2)));
    }

    double factor() const { return factor_; }
    QPoint offset() const { return offset_; }
    // Drawn exactly as built: the pictures are the build's own.
    bool isBuiltSize() const { return factor_ == 1.0; }

    // A length of the table's pixels on the widget.
    int length(int tablePixels) const { return scaled(tablePixels, factor_); }
    QSize cardSize() const { return {length(cardPixelSize().width()), length(cardPixelSize().height())}; }
    QRect tableArea() const { return rect(QRect(QPoint(0, 0), tablePixelSize())); }

    QPoint point(QPoint table) const { return offset_ + QPoint(length(table.x()), length(table.y())); }
    // A rectangle of the table: its top left corner mapped, its size scaled.
    QRect rect(const QRect& table) const
    {
        return QRect(point(table.topLeft()), QSize(length(table.width()), length(table.height())));
    }
    // A card or place image at these twips.
    QRect cardAt(int leftTwips, int topTwips) const { return rect(cardRect(leftTwips, topTwips)); }

    // The twips of the table under a pixel of the widget, for the hit test.
    QPoint twipsAt(QPoint widget) const
    {
        const QPoint p = widget - offset_;
        return {int(std::floor(p.x() * geo::kTwipsPerPixel / factor_)),
                int(std::floor(p.y() * geo::kTwipsPerPixel / factor_))};
    }
    Hit hitAt(const TableModel& model, QPoint widget) const
    {
        const QPoint twips = twipsAt(widget);
        return hitTest(model, twips.x(), twips.y());
    }

    friend bool operator==(const TableScale&, const TableScale&) = default;

private:
    static int scaled(int pixels, double factor) { return int(std::lround(pixels * factor)); }

    double factor_ = 1.0;
    QPoint offset_;
};

}  // namespace ravo
