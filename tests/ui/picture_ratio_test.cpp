// The pictures drawn at build time are the very pixels the vector sources
// draw at run time, and every picture is drawn for the pixel ratio it is shown
// at rather than scaled.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "fake_dialogs.h"
#include "table/table_model.h"
#include "ui/card_pictures.h"
#include "ui/form1.h"
#include "ui/prerendered_image.h"
#include "ui/svg_picture.h"
#include "ui/table_view.h"
#include "ui/window_icon.h"

using namespace ravo;

namespace {

// A widget painted into an image of the given pixel ratio, over `background`
// as the window under it would be.
QImage painted(QWidget& widget, qreal ratio, const QColor& background)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

}  // namespace

class PictureRatioTest : public QObject {
    Q_OBJECT

private slots:
    // The splash as it shows now against the same picture drawn from its
    // SVG while the window is painted, as it used to be.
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
        picture.addPrerendered(2, QStringLiteral(":/prerendered/splash@2x.argb"));
        QVERIFY(!picture.isLoaded());

        const QImage copy = prerenderedImage(QStringLiteral(":/prerendered/splash@2x.argb"), QSize(800, 600));
        QVERIFY(!copy.isNull());
        QCOMPARE(differingPixels(painted(picture, 2, Qt::black), copy), 0);
        const QImage none = painted(picture, 1, Qt::black);
        QImage black(none.size(), none.format());
        black.fill(Qt::black);
        QCOMPARE(differingPixels(none, black), 0);
    }

    void theWindowIconIsTheSvgsOwnPixels()
    {
        const QIcon icon = programIcon();
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QImage now = icon.pixmap(QSize(size, size), 1.0).toImage();
            const QImage before = renderSvg(QStringLiteral(":/icon.svg"), QSize(size, size), 1.0).toImage();
            QCOMPARE(now.size(), QSize(size, size));
            QCOMPARE(differingPixels(now.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                     before.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
                     0);
        }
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
        const QRect at = TableView::cardRect(model.left(queen), model.top(queen));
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
