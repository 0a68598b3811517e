#include "ui/toolkit/svg_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "assets/svg_reading.h"
#include "ui/toolkit/paint_ratio.h"
#include "ui/toolkit/prerendered_image.h"

namespace ravo {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

SvgPicture::~SvgPicture() = default;

void SvgPicture::addPrerendered(qreal ratio, const QString& pngResource)
{
    prerendered_.push_back({ratio, pngResource, {}});
}

bool SvgPicture::isLoaded() const
{
    return !readSvg(resource_, size().expandedTo({1, 1}), Qt::transparent).isNull() &&
           std::all_of(prerendered_.begin(), prerendered_.end(), [&](const Prerendered& p) {
               return !prerenderedImage(p.resource, size() * p.ratio).isNull();
           });
}

QColor SvgPicture::colourUnder() const
{
    const QWidget* under = parentWidget();
    while (under && !under->isWindow() && !under->autoFillBackground()) under = under->parentWidget();
    if (!under) under = this;
    return under->palette().color(under->backgroundRole());
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = paintRatio(painter, *this);
    for (Prerendered& p : prerendered_) {
        if (!qFuzzyCompare(p.ratio, ratio)) continue;
        if (p.image.size() != size() * ratio) {
            p.image = prerenderedImage(p.resource, size() * ratio);
            p.image.setDevicePixelRatio(ratio);
        }
        if (!p.image.isNull()) {
            painter.drawImage(QPointF(0, 0), p.image);
            return;
        }
    }
    // Drawn over the window's own colour, the pixels are those the vector
    // shapes give when painted straight onto the window.
    const QColor under = colourUnder();
    const QSize pixels = size() * ratio;
    if (drawn_.size() != pixels || !qFuzzyCompare(drawn_.devicePixelRatio(), ratio) || drawnOver_ != under) {
        drawn_ = readSvg(resource_, pixels, under);
        drawn_.setDevicePixelRatio(ratio);
        drawnOver_ = under;
    }
    if (!drawn_.isNull()) painter.drawImage(QPointF(0, 0), drawn_);
}

// A splash stays alive, hidden, all game long: its pixels need not.
void SvgPicture::hideEvent(QHideEvent*)
{
    for (Prerendered& p : prerendered_) p.image = QImage();
    drawn_ = QImage();
}

void SvgPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

// A click is a press and a release both on the picture, as a button takes
// it: a press that slides off before the release clicks nothing.
void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace ravo
