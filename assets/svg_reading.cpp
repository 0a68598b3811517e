#include "assets/svg_reading.h"

#include <QImageReader>

namespace ravo {

// Through Qt's image plugin rather than the vector library itself, so that
// the library is loaded only when the first picture is drawn, not at start.
QImage readSvg(const QString& resource, QSize pixels, const QColor& background)
{
    QImageReader reader(resource, "svg");
    reader.setScaledSize(pixels);
    reader.setBackgroundColor(background);
    QImage image = reader.read();
    if (image.isNull() || image.size() != pixels) return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace ravo
