#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace ravo {

// A vector picture drawn over `background` to fill `pixels`; null when it
// cannot be read. The build draws its copies beforehand with this very
// function, so that they are the pixels the program would draw itself.
QImage readSvg(const QString& resource, QSize pixels, const QColor& background);

}  // namespace ravo
