#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <span>

#include "table/card.h"

namespace ravo {

// The table's pictures at the screen's pixel ratio and at the size the table
// is shown at, so they stay crisp on a high-density screen and on a table
// magnified to fill its window. At the table's own size and a ratio the
// build drew them for, its copies are shown and no SVG or font is read; at
// any other, each is drawn from its SVG once for that size. Another ratio
// (a move to another screen) draws them all again rather than scaling, and
// lets the old ones go; of other sizes the last two are kept, for a window
// dragged back and forth.
class CardPictures {
public:
    // `shown` is the picture's size in the widget's pixels; by default the
    // table's own card size.
    QPixmap card(CardId card, qreal devicePixelRatio, QSize shown = {});
    QPixmap freeCell(qreal devicePixelRatio, QSize shown = {});
    QPixmap centreCell(qreal devicePixelRatio, QSize shown = {});

    // Diamonds blue and clubs green, for those who tell the suits by colour.
    void setFourColours(bool on);
    bool fourColours() const { return fourColours_; }

    static QString cardResource(CardId card, bool fourColours = false);

private:
    static constexpr std::size_t kFreeCell = kSuitCount * kRankCount;
    static constexpr std::size_t kCentreCell = kFreeCell + 1;
    static constexpr std::size_t kCount = kCentreCell + 1;
    QString resource(std::size_t index) const;
    QPixmap picture(std::size_t index, qreal devicePixelRatio, QSize shown);
    QPixmap sizedPicture(std::size_t index, qreal devicePixelRatio, QSize shown);

    bool fourColours_ = false;
    qreal ratio_ = 0;
    std::array<QPixmap, kCount> drawn_;                // from the SVG
    std::array<std::span<const uchar>, kCount> runs_;  // the build's copies
    struct Sized {
        QSize shown;
        qreal ratio = 0;
        std::array<QPixmap, kCount> drawn;
    };
    std::array<Sized, 2> sized_;  // the last used first
};

// A vector picture drawn at a logical size for one pixel ratio, onto a
// transparent square.
QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace ravo
