// Renders the game's vector icon into the PNG sizes of the hicolor theme.
// Usage: ravo-render-icon SOURCE.svg OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    // A build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor reads QT_QPA_PLATFORM, so the variable has to be set before this.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five entries are the program name, the three fixed arguments and at least one size.
    if (args.size() < 5) {
        std::fputs("usage: ravo-render-icon SOURCE.svg OUTPUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "ravo-render-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool isNumber = false;
        const int size = args[i].toInt(&isNumber);
        // Sizes are checked as they come up, so a bad one ends the run with the icons before it
        // already written.
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "ravo-render-icon: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        // Both %2 marks take the same number: 48 gives OUTPUT_DIR/48x48/apps.
        const QString directory = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves
        // the background clear.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // Painting has to end before the image is saved.
        painter.end();
        const QString file = QStringLiteral("%1/%2.png").arg(directory, args[3]);
        if (!QDir().mkpath(directory) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "ravo-render-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
