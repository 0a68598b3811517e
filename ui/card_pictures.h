#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>

#include "table/card.h"

namespace ravo {

// The table's pictures, drawn from their vector sources at the screen's
// pixel ratio, so they stay crisp on a high-density screen. Each is drawn
// once for a ratio; another ratio (a move to another screen) draws them all
// again rather than scaling, and lets the old ones go.
class CardPictures {
public:
    QPixmap card(CardId card, qreal devicePixelRatio);
    QPixmap freeCell(qreal devicePixelRatio);
    QPixmap centreCell(qreal devicePixelRatio);

    static QString cardResource(CardId card);

private:
    static constexpr std::size_t kFreeCell = kSuitCount * kRankCount;
    static constexpr std::size_t kCentreCell = kFreeCell + 1;
    const QPixmap& picture(std::size_t index, qreal devicePixelRatio);

    qreal ratio_ = 0;
    std::array<QPixmap, kCentreCell + 1> drawn_;
};

// A vector picture drawn at a logical size for one pixel ratio, onto a
// transparent square.
QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);
// A vector picture drawn over `background` to fill `pixels`; null when it
// cannot be read.
QImage readSvg(const QString& resource, QSize pixels, const QColor& background);

}  // namespace ravo
