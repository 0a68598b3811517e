// Draws vector pictures at build time, exactly as the program would draw
// them at run time, so that its first frame needs neither the vector
// renderer nor a font.
//
//   ravo-render-pictures picture SOURCE.svg WIDTH HEIGHT RATIO OUT
//       as a picture widget paints itself (antialiased, filling its rectangle)
//   ravo-render-pictures icon SOURCE.svg SIZE OUT
//       as an icon size is drawn (onto a transparent square)
//   ravo-render-pictures table SOURCE.svg WIDTH HEIGHT RATIO OUT
//       as the table reads its pictures (onto a transparent rectangle)
//
// OUT receives the premultiplied ARGB pixels, row by row, packed as runs
// (assets/pixel_runs.h), or, named *.png, a PNG file for the desktop's icon
// theme. The program unpacks them itself: reading any image file would make
// Qt look through its image plugins, the vector one among them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "assets/pixel_runs.h"
#include "ui/svg_reading.h"

namespace {

int fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "ravo-render-pictures: %s %s\n", what, qPrintable(detail));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool picture = args.size() == 7 && args[1] == "picture";
    const bool icon = args.size() == 5 && args[1] == "icon";
    const bool table = args.size() == 7 && args[1] == "table";
    if (!picture && !icon && !table) {
        std::fputs("usage: ravo-render-pictures picture SOURCE.svg WIDTH HEIGHT RATIO OUT\n"
                   "       ravo-render-pictures icon SOURCE.svg SIZE OUT\n"
                   "       ravo-render-pictures table SOURCE.svg WIDTH HEIGHT RATIO OUT\n",
                   stderr);
        return 2;
    }
    QSvgRenderer renderer(args[2]);
    if (!renderer.isValid()) return fail("cannot read", args[2]);

    QImage image;
    if (table) {
        const int width = args[3].toInt();
        const int height = args[4].toInt();
        const qreal ratio = args[5].toDouble();
        if (width <= 0 || height <= 0 || ratio <= 0) return fail("bad size", args[3] + "x" + args[4] + "@" + args[5]);
        image = ravo::readSvg(args[2], QSize(width, height) * ratio, Qt::transparent);
        if (image.isNull()) return fail("cannot draw", args[2]);
    } else if (picture) {
        const int width = args[3].toInt();
        const int height = args[4].toInt();
        const qreal ratio = args[5].toDouble();
        if (width <= 0 || height <= 0 || ratio <= 0) return fail("bad size", args[3] + "x" + args[4] + "@" + args[5]);
        image = QImage(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    } else {
        const int size = args[3].toInt();
        if (size <= 0) return fail("bad size", args[3]);
        image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (args.last().endsWith(QLatin1String(".png")))
        return image.save(args.last(), "PNG") ? 0 : fail("cannot write", args.last());
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.bytesPerLine() != image.width() * 4) return fail("cannot pack", args.last());
    const std::vector<std::uint8_t> packed = ravo::packPixelRuns(std::span(
        reinterpret_cast<const std::uint32_t*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes() / 4)),
        static_cast<std::size_t>(image.width()));
    QFile out(args.last());
    const auto bytes = static_cast<qint64>(packed.size());
    if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char*>(packed.data()), bytes) != bytes)
        return fail("cannot write", args.last());
    return 0;
}
