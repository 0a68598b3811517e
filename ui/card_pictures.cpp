/*
 * Draws the card faces and the two cell pictures from SVG resources and keeps each as a pixmap.
 * The public methods turn a request into an index into one array, and picture() draws that slot
 * when it is first asked for. The array serves one pixel ratio at a time.
 */
#include "ui/card_pictures.h"

#include <QImageReader>

#include "table/geometry.h"

namespace ravo {

namespace {
const QSize kCardSize{geo::kCardWidth / geo::kTwipsPerPixel, geo::kCardHeight / geo::kTwipsPerPixel};
}

// Through Qt's image plugin rather than the vector library itself, so that
// the library is loaded only when the first picture is drawn, not at start.
QImage readSvg(const QString& resource, QSize pixels, const QColor& background)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(pixels);
    reader.setBackgroundColor(background);
    QImage image = reader.read();
    // A picture that came out at another size counts as unreadable too, so callers get the exact
    // size or null.
    if (image.isNull() || image.size() != pixels) return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    // Drawn with more pixels, shown at the same size: 70 by 100 at ratio 1.5 becomes 105 by 150
    // pixels that still cover 70 by 100.
    QPixmap pixmap = QPixmap::fromImage(readSvg(resource, logicalSize * devicePixelRatio, Qt::transparent));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString CardPictures::cardResource(CardId card)
{
    return QStringLiteral(":/cards/card_%1_%2.svg").arg(card.row).arg(card.col);
}

const QPixmap& CardPictures::picture(std::size_t index, qreal devicePixelRatio)
{
    // ratio_ starts at 0, which matches no real ratio, so the first call also passes through here.
    if (!qFuzzyCompare(ratio_, devicePixelRatio)) {
        drawn_.fill(QPixmap());
        ratio_ = devicePixelRatio;
    }
    QPixmap& pixmap = drawn_[index];
    if (pixmap.isNull()) {
        // Undoes the sum in card(): with 13 ranks, row 2 and column 3 give index 15, and 15 / 13 +
        // 1 = 2, 15 % 13 + 1 = 3.
        const QString resource = index == kFreeCell     ? QStringLiteral(":/places/free_cell.svg")
                                 : index == kCentreCell ? QStringLiteral(":/places/centre_cell.svg")
                                                        : cardResource(CardId{static_cast<int>(index) / kRankCount + 1,
                                                                              static_cast<int>(index) % kRankCount + 1});
        pixmap = renderSvg(resource, kCardSize, devicePixelRatio);
    }
    return pixmap;
}

QPixmap CardPictures::card(CardId card, qreal devicePixelRatio)
{
    return picture(static_cast<std::size_t>((card.row - 1) * kRankCount + (card.col - 1)), devicePixelRatio);
}

QPixmap CardPictures::freeCell(qreal devicePixelRatio) { return picture(kFreeCell, devicePixelRatio); }

QPixmap CardPictures::centreCell(qreal devicePixelRatio) { return picture(kCentreCell, devicePixelRatio); }

}  // namespace ravo
