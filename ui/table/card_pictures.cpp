#include "ui/table/card_pictures.h"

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
    QPixmap pixmap = QPixmap::fromImage(readSvg(resource, logicalSize * devicePixelRatio, Qt::transparent));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString CardPictures::cardResource(CardId card)
{
    return QStringLiteral(":/cards/card_%1_%2.svg").arg(card.row).arg(card.col);
}

QString CardPictures::resource(std::size_t index)
{
    if (index == kFreeCell) return QStringLiteral(":/places/free_cell.svg");
    if (index == kCentreCell) return QStringLiteral(":/places/centre_cell.svg");
    return cardResource(CardId{static_cast<int>(index) / kRankCount + 1, static_cast<int>(index) % kRankCount + 1});
}

QPixmap CardPictures::picture(std::size_t index, qreal devicePixelRatio)
{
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

QPixmap CardPictures::card(CardId card, qreal devicePixelRatio)
{
    return picture(static_cast<std::size_t>((card.row - 1) * kRankCount + (card.col - 1)), devicePixelRatio);
}

QPixmap CardPictures::freeCell(qreal devicePixelRatio) { return picture(kFreeCell, devicePixelRatio); }

QPixmap CardPictures::centreCell(qreal devicePixelRatio) { return picture(kCentreCell, devicePixelRatio); }

}  // namespace ravo
