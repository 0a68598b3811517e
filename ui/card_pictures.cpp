#include "ui/card_pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include "table/geometry.h"

namespace ravo {

namespace {
const QSize kCardSize{geo::kCardWidth / geo::kTwipsPerPixel, geo::kCardHeight / geo::kTwipsPerPixel};
}

QPixmap renderSvg(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString CardPictures::cardResource(CardId card)
{
    return QStringLiteral(":/cards/card_%1_%2.svg").arg(card.row).arg(card.col);
}

QPixmap CardPictures::render(const QString& resource, qreal devicePixelRatio)
{
    const QString key = resource + '@' + QString::number(devicePixelRatio);
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd()) return *found;
    QPixmap pixmap = renderSvg(resource, kCardSize, devicePixelRatio);
    cache_.insert(key, pixmap);
    return pixmap;
}

QPixmap CardPictures::card(CardId card, qreal devicePixelRatio) { return render(cardResource(card), devicePixelRatio); }

QPixmap CardPictures::freeCell(qreal devicePixelRatio)
{
    return render(QStringLiteral(":/places/free_cell.svg"), devicePixelRatio);
}

QPixmap CardPictures::centreCell(qreal devicePixelRatio)
{
    return render(QStringLiteral(":/places/centre_cell.svg"), devicePixelRatio);
}

}  // namespace ravo
