/*
 * Wraps raw pixel bytes stored in the Qt resources as a QImage, once their size is known to fit.
 */
#include "ui/prerendered_image.h"

#include <QResource>

namespace ravo {

QImage prerenderedImage(const QString& resource, QSize pixels)
{
    const QResource file(resource);
    const qint64 bytesPerLine = qint64(pixels.width()) * 4;
    // For 10 x 5 pixels the data must be exactly 200 bytes.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || pixels.isEmpty() ||
        file.size() != bytesPerLine * pixels.height())
        return {};
    return QImage(file.data(), pixels.width(), pixels.height(), static_cast<qsizetype>(bytesPerLine),
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace ravo
