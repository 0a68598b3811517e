#pragma once

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace ravo {

// The pixel ratio of what a widget's painter draws into: its screen's, or
// that of the image a grab or a render was asked for.
inline qreal paintRatio(const QPainter& painter, const QWidget& widget)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    return device ? device->devicePixelRatio() : widget.devicePixelRatioF();
}

}  // namespace ravo
