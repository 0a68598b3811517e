// The frames filled as bands of pixels look exactly as the pen draws them,
// on any pixel ratio and wherever the card lies.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/table/card_frames.h"

using namespace ravo;

namespace {

// Draws the slot frame and the selection frame twice each on identical felt images, once with a
// plain QPainter pen and once through drawSlotFrame or drawSelectionFrame, and requires equal
// pixels. The data rows cross five pixel ratios with four card rectangles.
const QColor kFelt(0, 96, 0);

QImage felt(qreal ratio)
{
    // Each side is rounded to whole pixels: at ratio 1.25 the sides 112.5 and 137.5 become 113 and
    // 138.
    QImage image(QSize(90, 110) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kFelt);
    return image;
}

}  // namespace

class CardFramesTest : public QObject {
    Q_OBJECT

private slots:
    void framesAreThePensPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("card");
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (const QRect& card : {QRect(0, 0, 50, 75), QRect(8, 8, 50, 75), QRect(13, 27, 50, 75),
                                      QRect(7, 4, 51, 76)})
                QTest::addRow("ratio %g at %d,%d %dx%d", ratio, card.x(), card.y(), card.width(), card.height())
                    << ratio << card;
    }
    void framesAreThePensPixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, card);

        QImage slotByPen = felt(ratio), slot = felt(ratio);
        {
            QPainter p(&slotByPen);
            p.setPen(QPen(QColor(160, 200, 160), 1));
            // A pen one wide covers one pixel more than the rectangle's size, so a card 50 wide at
            // 0 is drawn as 49 and fills pixels 0 to 49.
            p.drawRect(card.adjusted(0, 0, -1, -1));
        }
        {
            QPainter p(&slot);
            drawSlotFrame(p, card, ratio);
        }
        QCOMPARE(slot, slotByPen);

        QImage selectionByPen = felt(ratio), selection = felt(ratio);
        {
            QPainter p(&selectionByPen);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 215, 0), 2));
            // The stroke straddles its path, so a path one unit inside the card keeps a pen two
            // wide within the card's edge.
            p.drawRect(QRectF(card).adjusted(1, 1, -1, -1));
        }
        {
            QPainter p(&selection);
            // Whatever pen and brush the painter holds do not matter.
            p.setPen(QPen(Qt::red, 5));
            p.setBrush(Qt::blue);
            drawSelectionFrame(p, card, ratio);
        }
        QCOMPARE(selection, selectionByPen);
    }
};

QTEST_MAIN(CardFramesTest)
#include "card_frames_test.moc"
