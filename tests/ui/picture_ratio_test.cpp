// The pictures drawn at build time are the very pixels the vector sources
// draw at run time, and every picture is drawn for the pixel ratio it is shown
// at rather than scaled.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "fake_dialogs.h"
#include "table/table_model.h"
#include "ui/table/card_pictures.h"
#include "ui/table/table_pixels.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/prerendered_image.h"
#include "ui/toolkit/svg_picture.h"
#include "ui/windows/about_window.h"
#include "ui/windows/form1.h"
#include "ui/windows/window_icon.h"

using namespace ravo;

namespace {

// A widget painted into an image of the given pixel ratio, over `background`
// as the window under it would be.
QImage painted(QWidget& widget, qreal ratio, const QColor& background,
              QWidget::RenderFlags flags = QWidget::DrawChildren)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), flags);
    return image;
}

// A window as the screen shows it, its own background first.
QImage paintedWindow(QWidget& window, qreal ratio)
{
    return painted(window, ratio, Qt::black, QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The vector library drawing a picture onto a transparent square of
// `logical` at `ratio`, as the table's pictures were drawn before the
// program stopped linking it.
QImage drawnByTheLibrary(const QString& resource, QSize logical, qreal ratio)
{
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// A window as it was painted when its pictures were drawn by the vector
// library straight onto it: the window without them, then each SVG painted
// over its place, antialiased.
QImage paintedWithTheLibrary(QWidget& window, qreal ratio)
{
    const QList<SvgPicture*> pictures = window.findChildren<SvgPicture*>();
    for (SvgPicture* p : pictures) p->hide();
    QImage image = paintedWindow(window, ratio);
    for (SvgPicture* p : pictures) p->show();
    QPainter painter(&image);
    for (SvgPicture* p : pictures) {
        const QRect place(p->mapTo(&window, QPoint(0, 0)), p->size());
        painter.save();
        painter.setClipRect(place);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(p->resource()).render(&painter, QRectF(place));
        painter.restore();
    }
    return image;
}

}  // namespace

class PictureRatioTest : public QObject {
    Q_OBJECT

private slots:
    // The splash as it shows against the same picture drawn from its SVG
    // while the window is painted.
    void theSplashIsTheSvgsOwnPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1, drawn at build time") << qreal(1);
        QTest::newRow("ratio 2, drawn at build time") << qreal(2);
        QTest::newRow("ratio 1.5, drawn from the SVG") << qreal(1.5);
    }
    void theSplashIsTheSvgsOwnPixels()
    {
        QFETCH(qreal, ratio);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        testing::FakeDialogs dialogs;
        Form1 splash(dialogs, [] {});
        auto* shown = splash.findChild<SvgPicture*>(QStringLiteral("Image1"));
        QVERIFY(shown);
        QVERIFY(shown->isLoaded());
        SvgPicture fromSvg(shown->resource());
        fromSvg.resize(shown->size());

        const QColor under = splash.palette().color(QPalette::Window);
        const QImage now = painted(*shown, ratio, under);
        const QImage before = painted(fromSvg, ratio, under);
        QCOMPARE(now.size(), QSize(400, 300) * ratio);
        QCOMPARE(differingPixels(now, before), 0);
    }

    // A copy drawn beforehand is shown at its own ratio without the SVG;
    // at any other ratio the SVG is drawn.
    void aCopyDrawnBeforehandNeedsNoSvg()
    {
        SvgPicture picture(QStringLiteral(":/no-such-picture.svg"));
        picture.resize(400, 300);
        picture.addPrerendered(2, QStringLiteral(":/prerendered/splash@2x.runs"));
        QVERIFY(!picture.isLoaded());

        const QImage copy = prerenderedImage(QStringLiteral(":/prerendered/splash@2x.runs"), QSize(800, 600));
        QVERIFY(!copy.isNull());
        QVERIFY(prerenderedImage(QStringLiteral(":/prerendered/splash@2x.runs"), QSize(400, 300)).isNull());
        QCOMPARE(differingPixels(painted(picture, 2, Qt::black), copy), 0);
        // Hidden (when it lets its pixels go) and drawn again, it still shows the copy.
        picture.show();
        picture.hide();
        QCOMPARE(differingPixels(painted(picture, 2, Qt::black), copy), 0);
        const QImage none = painted(picture, 1, Qt::black);
        QImage black(none.size(), none.format());
        black.fill(Qt::black);
        QCOMPARE(differingPixels(none, black), 0);
    }

    void theWindowIconIsTheSvgsOwnPixels()
    {
        const QIcon icon = programIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
        for (const QSize& drawn : sizes) {
            const int size = drawn.width();
            const QImage now = icon.pixmap(QSize(size, size), 1.0).toImage();
            const QImage before = renderSvg(QStringLiteral(":/icon.svg"), QSize(size, size), 1.0).toImage();
            QCOMPARE(now.size(), QSize(size, size));
            QCOMPARE(differingPixels(now.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                     before.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
                     0);
        }
    }

    // Every picture of the table, now read through the toolkit's image
    // plugin, against the vector library's own drawing.
    void theTablesPicturesAreTheLibrarysPixels()
    {
        QStringList resources{QStringLiteral(":/places/free_cell.svg"), QStringLiteral(":/places/centre_cell.svg")};
        forEachCard([&](CardId c) { resources << CardPictures::cardResource(c); });
        forEachCard([&](CardId c) { resources << CardPictures::cardResource(c, true); });
        // At ratio 1 the table shows the build's copies, not the SVGs.
        for (const QString& resource : resources)
            QVERIFY2(!prerenderedImage(prerenderedResource(resource, 1), QSize(50, 75)).isNull(), qPrintable(resource));
        CardPictures pictures;
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            for (const QString& resource : resources) {
                const QImage now = renderSvg(resource, QSize(50, 75), ratio)
                                       .toImage()
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(differingPixels(now, drawnByTheLibrary(resource, QSize(50, 75), ratio)), 0);
            }
            forEachCard([&](CardId c) {
                const QImage shown = pictures.card(c, ratio).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(differingPixels(shown, drawnByTheLibrary(CardPictures::cardResource(c), QSize(50, 75), ratio)),
                         0);
            });
        }
        QVERIFY(renderSvg(QStringLiteral(":/no-such-picture.svg"), QSize(50, 75), 1).isNull());
    }

    // The windows whose pictures are drawn when they are shown, at ratios
    // with and without a copy drawn beforehand, against the same windows as
    // the vector library painted them.
    void theWindowsAreTheLibrarysPixels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<qreal>("ratio");
        for (const char* window : {"Form1", "Form3", "Form4"})
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %g", window, ratio) << QString::fromLatin1(window) << ratio;
    }
    void theWindowsAreTheLibrarysPixels()
    {
        QFETCH(QString, window);
        QFETCH(qreal, ratio);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        testing::FakeDialogs dialogs;
        std::unique_ptr<QWidget> shown;
        if (window == "Form1") shown = std::make_unique<Form1>(dialogs, [] {});
        else shown = std::make_unique<AboutWindow>(window == "Form3" ? Language::Russian : Language::English, dialogs,
                                                   "ravo.HLP");
        QVERIFY(!shown->findChildren<SvgPicture*>().isEmpty());
        QCOMPARE(differingPixels(paintedWindow(*shown, ratio), paintedWithTheLibrary(*shown, ratio)), 0);
    }

    // The table painted at one ratio, then another, then the first again:
    // each time its cards are the vector pictures drawn for that ratio.
    void theTableIsDrawnAfreshForEachRatio()
    {
        TableModel model;
        forEachCard([&](CardId c) {
            model.cardLeft[c] = 360 + (c.col - 1) * 780;
            model.cardTop[c] = 360 + (c.row - 1) * 1500;
        });
        TableView table(model);
        const CardId queen{2, 12};
        const QRect at = cardRect(model.left(queen), model.top(queen));
        for (qreal ratio : {1.0, 2.0, 1.0, 3.0}) {
            const QImage image = painted(table, ratio, Qt::black);
            const QRect device(at.topLeft() * ratio, at.size() * ratio);
            const QImage drawn = renderSvg(CardPictures::cardResource(queen), at.size(), ratio).toImage();
            QImage onTable(device.size(), QImage::Format_ARGB32_Premultiplied);
            onTable.setDevicePixelRatio(ratio);
            onTable.fill(QColor(0, 96, 0));
            {
                QPainter p(&onTable);
                p.drawImage(0, 0, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
            QCOMPARE(differingPixels(image.copy(device), onTable), 0);
            if (ratio > 1) {
                // Scaling the ratio-1 picture would not give these pixels.
                const QImage scaled = renderSvg(CardPictures::cardResource(queen), at.size(), 1)
                                          .toImage()
                                          .scaled(device.size())
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QVERIFY(differingPixels(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), scaled) > 0);
            }
        }
    }
};

QTEST_MAIN(PictureRatioTest)
#include "picture_ratio_test.moc"
