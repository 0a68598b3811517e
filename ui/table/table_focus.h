#pragma once

#include <QRect>

#include "table/table_model.h"
#include "targets/focus_order.h"
#include "ui/table/table_scale.h"

class QPainter;

namespace ravo {

// The keyboard's place on the table: which target the ring marks and
// whether it shows. The targets are worked out again whenever the table
// has changed since they were last asked for; a click that puts the ring on
// what it reached leaves that to whoever asks next, since during mouse play
// nobody does.
class TableFocus {
public:
    explicit TableFocus(const TableModel& model) : model_(model) {}

    const FocusRows& rows();
    // The target under the ring, kept on the table as it changes.
    const FocusTarget* current();
    Hit hit() { return current() ? current()->hit : Hit{}; }

    void move(FocusMove step);
    void moveTo(const Hit& hit);
    // The same for what the hit test found under a point: a click reaches
    // it there, which is what makes it a target.
    void moveToClicked(const Hit& hit);

    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }

    // The ring is drawn on the table as the view shows it.
    void setScale(const TableScale& scale) { scale_ = scale; }

    // Pixels the ring covers, empty while it is hidden or has no target.
    QRect ringRect();
    void paintRing(QPainter& painter);

    // Where the target shows, in the table's own pixels.
    static QRect pixelRect(const FocusTarget& target);

private:
    bool tableMoved() const;
    void putRing(const Hit& hit, bool clickReaches);

    const TableModel& model_;
    FocusRows rows_;
    bool known_ = false;
    bool stale_ = false;  // the ring was put on a table the rows were not worked out for
    CardGrid<Twips> seenLeft_, seenTop_;
    CardGrid<std::uint32_t> seenStacking_;
    CardGrid<std::int16_t> seenDeck_;
    Hit ring_;
    int ringLeft_ = 0, ringTop_ = 0;
    bool shown_ = false;
    TableScale scale_;
};

}  // namespace ravo
