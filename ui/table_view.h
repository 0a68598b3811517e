#pragma once

#include <QWidget>
#include <functional>

#include "table/hit_test.h"
#include "table/table_model.h"
#include "ui/card_pictures.h"

namespace ravo {

// The dark-green table: slot frames, place images and the 52 cards, drawn
// from the model in stacking order. A click is turned into twips and handed
// on with what the model says lies there.
class TableView : public QWidget {
    Q_OBJECT
public:
    explicit TableView(const TableModel& model, QWidget* parent = nullptr);

    std::function<void(const Hit&)> onClick;

    // Centre, in pixels, of a card or place image: where a player clicks it.
    static QPoint pixelOf(int leftTwips, int topTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const TableModel& model_;
    CardPictures pictures_;
};

}  // namespace ravo
