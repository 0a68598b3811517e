// Draws vector pictures at build time, exactly as the program would draw
// them at run time, so that its first frame needs neither the vector
// renderer nor a font.
//
//   ravo-render-pictures picture SOURCE.svg WIDTH HEIGHT RATIO OUT
//       as a picture widget paints itself (antialiased, filling its rectangle)
//   ravo-render-pictures icon SOURCE.svg SIZE OUT
//       as an icon size is drawn (onto a transparent square)
//
// OUT receives the bare premultiplied ARGB pixels, row by row (or, named
// *.png, a PNG file for the desktop's icon theme): the program
// shows them straight from its resources. A compressed image would have to
// be decoded first, and reading any image file makes Qt look through its
// image plugins, the vector one among them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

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
    if (!picture && !icon) {
        std::fputs("usage: ravo-render-pictures picture SOURCE.svg WIDTH HEIGHT RATIO OUT\n"
                   "       ravo-render-pictures icon SOURCE.svg SIZE OUT\n",
                   stderr);
        return 2;
    }
    QSvgRenderer renderer(args[2]);
    if (!renderer.isValid()) return fail("cannot read", args[2]);

    QImage image;
    if (picture) {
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
    QFile out(args.last());
    const qsizetype bytes = image.sizeInBytes();
    if (image.bytesPerLine() != image.width() * 4 || !out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes)
        return fail("cannot write", args.last());
    return 0;
}
