/*
 * Turns runs of pixels kept in Qt resources into images. prerenderedImage fetches the bytes,
 * undoing the resource system's own compression, and unpackedImage expands them into a new QImage;
 * whatever fails on the way gives a null image.
 */
#include "ui/toolkit/prerendered_image.h"

#include <QResource>

#include "assets/pixel_runs.h"

namespace ravo {

std::span<const uchar> prerenderedRuns(const QString& resource)
{
    const QResource file(resource);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) return {};
    // The span points at the resource's own bytes, so it holds only while the resource stays
    // registered.
    return {file.data(), static_cast<std::size_t>(file.size())};
}

QImage unpackedImage(std::span<const uchar> runs, QSize pixels)
{
    if (runs.empty() || pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The runs are unpacked across rows as one array, so rows must have no padding.
    if (image.isNull() || image.bytesPerLine() != qsizetype(pixels.width()) * 4) return {};
    const std::span unpacked(reinterpret_cast<std::uint32_t*>(image.bits()),
                             static_cast<std::size_t>(image.sizeInBytes() / 4));
    return unpackPixelRuns(runs, unpacked, static_cast<std::size_t>(pixels.width())) ? image : QImage();
}

QImage prerenderedImage(const QString& resource, QSize pixels)
{
    const QResource file(resource);
    if (!file.isValid()) return {};
    // Stored as they are, the runs come back without a copy.
    const QByteArray runs = file.uncompressedData();
    return unpackedImage({reinterpret_cast<const uchar*>(runs.constData()), static_cast<std::size_t>(runs.size())},
                         pixels);
}

QString prerenderedResource(const QString& svgResource, qreal ratio)
{
    QString path = svgResource;
    if (path.startsWith(QLatin1String(":/"))) path.remove(0, 2);
    if (path.endsWith(QLatin1String(".svg"))) path.chop(4);
    return QStringLiteral(":/prerendered/%1@%2x.runs").arg(path).arg(ratio);
}

}  // namespace ravo
