/*
 * Serves card and cell pixmaps through one index: the cards row by row, then the free cell, then
 * the centre cell. Requests at the table's own size prefer the packed copies and keep only what
 * had to be drawn from SVG; other sizes go through a cache of two slots. New deck colours empty
 * both caches, while a new ratio empties only the first, since each sized slot carries its ratio
 * in its key.
 */
#include "ui/table/card_pictures.h"

#include <utility>

#include "assets/svg_reading.h"
#include "table/geometry.h"
#include "ui/table/table_pixels.h"
#include "ui/toolkit/prerendered_image.h"

namespace ravo {

namespace {
const QSize kCardSize = cardPixelSize();
}

QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Drawn in device pixels and then tagged with the ratio, so that 40 by 60 at ratio 2 holds 80
    // by 120 pixels yet still paints as 40 by 60.
    QPixmap pixmap = QPixmap::fromImage(readSvg(resource, logicalSize * devicePixelRatio, Qt::transparent));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Hearts and spades keep their colours in the four-colour deck: only the
// other two have pictures of their own.
QString CardPictures::cardResource(CardId card, bool fourColours)
{
    const bool own = fourColours && (card.row == 3 || card.row == 4);
    return QStringLiteral(":/%1/card_%2_%3.svg")
        .arg(own ? QStringLiteral("cards_four") : QStringLiteral("cards"))
        .arg(card.row)
        .arg(card.col);
}

QString CardPictures::resource(std::size_t index) const
{
    if (index == kFreeCell) return QStringLiteral(":/places/free_cell.svg");
    if (index == kCentreCell) return QStringLiteral(":/places/centre_cell.svg");
    // Undoes the index made in card(), where rows and columns count from 1: with 13 ranks, index
    // 27 is row 3, column 2.
    return cardResource(CardId{static_cast<int>(index) / kRankCount + 1, static_cast<int>(index) % kRankCount + 1},
                        fourColours_);
}

void CardPictures::setFourColours(bool on)
{
    if (on == fourColours_) return;
    fourColours_ = on;
    // No real ratio matches 0, so the next picture at the table's own size clears drawn_ and looks
    // up the copies under the new resource names.
    ratio_ = 0;
    for (Sized& s : sized_) s = Sized{};
}

QPixmap CardPictures::picture(std::size_t index, qreal devicePixelRatio, QSize shown)
{
    // A default QSize is invalid and so means the table's own size.
    if (shown.isValid() && shown != kCardSize) return sizedPicture(index, devicePixelRatio, shown);
    if (!qFuzzyCompare(ratio_, devicePixelRatio)) {
        drawn_.fill(QPixmap());
        for (std::size_t k = 0; k < runs_.size(); ++k)
            runs_[k] = prerenderedRuns(prerenderedResource(resource(k), devicePixelRatio));
        ratio_ = devicePixelRatio;
    }
    if (!drawn_[index].isNull()) return drawn_[index];
    // The build's copies stay packed and are unpacked each time one is
    // painted (a few microseconds): all of them unpacked would hold 0.8 MB.
    QImage copy = unpackedImage(runs_[index], kCardSize * devicePixelRatio);
    if (!copy.isNull()) {
        copy.setDevicePixelRatio(devicePixelRatio);
        return QPixmap::fromImage(std::move(copy));
    }
    drawn_[index] = renderSvg(resource(index), kCardSize, devicePixelRatio);
    return drawn_[index];
}

QPixmap CardPictures::sizedPicture(std::size_t index, qreal devicePixelRatio, QSize shown)
{
    auto same = [&](const Sized& s) { return s.shown == shown && qFuzzyCompare(s.ratio, devicePixelRatio); };
    if (!same(sized_[0])) {
        // Slot 0 is the latest used. With sizes B, A held, asking for A just swaps them; asking
        // for C swaps to A, B and then overwrites A, the older one.
        std::swap(sized_[0], sized_[1]);
        if (!same(sized_[0])) sized_[0] = Sized{shown, devicePixelRatio, {}};
    }
    QPixmap& drawn = sized_[0].drawn[index];
    if (drawn.isNull()) drawn = renderSvg(resource(index), shown, devicePixelRatio);
    return drawn;
}

QPixmap CardPictures::card(CardId card, qreal devicePixelRatio, QSize shown)
{
    return picture(static_cast<std::size_t>((card.row - 1) * kRankCount + (card.col - 1)), devicePixelRatio, shown);
}

QPixmap CardPictures::freeCell(qreal devicePixelRatio, QSize shown)
{
    return picture(kFreeCell, devicePixelRatio, shown);
}

QPixmap CardPictures::centreCell(qreal devicePixelRatio, QSize shown)
{
    return picture(kCentreCell, devicePixelRatio, shown);
}

}  // namespace ravo
