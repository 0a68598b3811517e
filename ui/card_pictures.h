#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

#include "table/card.h"

namespace ravo {

// The table's pictures, drawn from their vector sources at the screen's
// pixel ratio, so they stay crisp on a high-density screen.
class CardPictures {
public:
    QPixmap card(CardId card, qreal devicePixelRatio);
    QPixmap freeCell(qreal devicePixelRatio);
    QPixmap centreCell(qreal devicePixelRatio);

    static QString cardResource(CardId card);

private:
    QPixmap render(const QString& resource, qreal devicePixelRatio);
    QHash<QString, QPixmap> cache_;
};

// A vector picture drawn at a logical size for one pixel ratio.
QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace ravo
