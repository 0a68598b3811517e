#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "table/table_model.h"
#include "targets/hits.h"
#include "ui/table/table_scale.h"

class QPainter;

namespace ravo {

class CardPictures;

// A selected card carried with the mouse button held: it (and the run that
// would go with it) follows the pointer, and letting go over a card or a
// place plays a click there. The press itself has already been played as a
// click; a press and release without moving is just that click.
class TableDrag {
public:
    explicit TableDrag(const TableModel& model) : model_(model) {}

    // Points are the view's pixels, on the table as it shows it.
    void setScale(const TableScale& scale) { scale_ = scale; }

    // After the press was played: a card it left selected can be carried.
    void pressed(const Hit& hit, QPoint at);
    // The pointer moved with the button held. Answers whether the picture
    // changed; area() before and after says where.
    bool moved(QPoint at);
    // Where the release lands: a target other than the pressed card, or
    // nothing (the same card, bare table, outside the table).
    Hit released(QPoint at, const QRect& table);
    void cancel();

    // Pixels the carried cards cover, empty while nothing is carried.
    QRect area() const;
    void paint(QPainter& painter, CardPictures& pictures, qreal devicePixelRatio) const;

private:
    QRect frontRect() const;

    const TableModel& model_;
    TableScale scale_;
    bool armed_ = false;
    bool carrying_ = false;
    Hit pressed_;
    QPoint from_;
    QPoint at_;
    QPoint grab_;               // the pointer's place on the pressed card
    std::vector<CardId> run_;  // the farthest from the pointer first, the pressed card last
};

}  // namespace ravo
