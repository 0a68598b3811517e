// Draws vector pictures at build time through the very function the program
// reads them with at run time (readSvg, onto a transparent rectangle), so
// that its first frame and its table need neither the vector renderer nor a
// font.
//
//   ravo-render-pictures picture SOURCE.svg WIDTH HEIGHT RATIO OUT
//
// OUT receives the premultiplied ARGB pixels, row by row, packed as runs
// (assets/pixel_runs.h), or, named *.png, a PNG file for the desktop's icon
// theme. The program unpacks them itself: reading any image file would make
// Qt look through its image plugins, the vector one among them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "assets/pixel_runs.h"
#include "assets/svg_reading.h"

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
    if (args.size() != 7 || args[1] != "picture") {
        std::fputs("usage: ravo-render-pictures picture SOURCE.svg WIDTH HEIGHT RATIO OUT\n", stderr);
        return 2;
    }
    const int width = args[3].toInt();
    const int height = args[4].toInt();
    const qreal ratio = args[5].toDouble();
    if (width <= 0 || height <= 0 || ratio <= 0) return fail("bad size", args[3] + "x" + args[4] + "@" + args[5]);
    const QImage image = ravo::readSvg(args[2], QSize(width, height) * ratio, Qt::transparent);
    if (image.isNull()) return fail("cannot draw", args[2]);
    if (args.last().endsWith(QLatin1String(".png")))
        return image.save(args.last(), "PNG") ? 0 : fail("cannot write", args.last());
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
