#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <span>

#include "table/card.h"

namespace ravo {

// The table's pictures at the screen's pixel ratio, so they stay crisp on a
// high-density screen. At a ratio the build drew them for, its copies are
// shown and no SVG or font is read; at any other, each is drawn from its SVG
// once. Another ratio (a move to another screen) draws them all again
// rather than scaling, and lets the old ones go.
class CardPictures {
public:
    QPixmap card(CardId card, qreal devicePixelRatio);
    QPixmap freeCell(qreal devicePixelRatio);
    QPixmap centreCell(qreal devicePixelRatio);

    static QString cardResource(CardId card);

private:
    static constexpr std::size_t kFreeCell = kSuitCount * kRankCount;
    static constexpr std::size_t kCentreCell = kFreeCell + 1;
    static QString resource(std::size_t index);
    QPixmap picture(std::size_t index, qreal devicePixelRatio);

    qreal ratio_ = 0;
    std::array<QPixmap, kCentreCell + 1> drawn_;          // from the SVG
    std::array<std::span<const uchar>, kCentreCell + 1> runs_;  // the build's copies
};

// A vector picture drawn at a logical size for one pixel ratio, onto a
// transparent square.
QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace ravo
