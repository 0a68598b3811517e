/*
 * Shows an SVG resource in a widget, preferring a registered PNG that matches the current pixel
 * ratio and falling back to the vector renderer, which is created only when first needed. A PNG is
 * fetched at the first paint that wants it and kept until the widget's size changes. Left presses
 * and releases are paired into a click.
 */
#include "ui/svg_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/paint_ratio.h"
#include "ui/prerendered_image.h"

namespace ravo {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

SvgPicture::~SvgPicture() = default;

void SvgPicture::addPrerendered(qreal ratio, const QString& pngResource)
{
    prerendered_.push_back({ratio, pngResource, {}});
}

QSvgRenderer& SvgPicture::renderer() const
{
    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
    return *renderer_;
}

bool SvgPicture::isLoaded() const
{
    return renderer().isValid() && std::all_of(prerendered_.begin(), prerendered_.end(), [&](const Prerendered& p) {
               return !prerenderedImage(p.resource, size() * p.ratio).isNull();
           });
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = paintRatio(painter, *this);
    for (Prerendered& p : prerendered_) {
        if (!qFuzzyCompare(p.ratio, ratio)) continue;
        // Both sizes are in device pixels: a widget of 100 by 50 at ratio 1.5 needs an image of
        // 150 by 75.
        if (p.image.size() != size() * ratio) {
            p.image = prerenderedImage(p.resource, size() * ratio);
            p.image.setDevicePixelRatio(ratio);
        }
        if (!p.image.isNull()) {
            painter.drawImage(QPointF(0, 0), p.image);
            return;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    renderer().render(&painter, QRectF(rect()));
}

void SvgPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

// A click is press and release on the picture, as with the old controls.
void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    // Any button's release ends the press, so left down, right up, left up emits nothing.
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace ravo
