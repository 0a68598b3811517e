// At the size it is built for, the window looks exactly as it did before the
// table could be drawn at other sizes: its pixels are compared with pictures
// grabbed from that program (tests/ui/data/seed_look). The cards come from
// the build's packed copies and the menus from the toolkit's own style and
// the machine's fonts, so the pictures hold for a machine set up as
// scripts/setup sets it up.
//
// RAVO_WRITE_SEED_LOOK=1 writes the pictures afresh instead of comparing.
#include <QDir>
#include <QImage>
#include <QTest>

#include "form2_case.h"
#include "table_play_fixture.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

QString referencePath(const QString& name) { return QDir(RAVO_SEED_LOOK_DIR).filePath(name + ".png"); }

QImage rendered(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// Says where the first few pixels differ, so that a failure shows what moved.
QString difference(const QImage& now, const QImage& before)
{
    if (now.size() != before.size())
        return QStringLiteral("size %1x%2, was %3x%4")
            .arg(now.width()).arg(now.height()).arg(before.width()).arg(before.height());
    int count = 0;
    QString first;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != before.pixel(x, y)) {
                if (count++ < 3)
                    first += QStringLiteral(" (%1,%2) %3 was %4")
                                 .arg(x).arg(y)
                                 .arg(now.pixel(x, y), 8, 16, QChar('0'))
                                 .arg(before.pixel(x, y), 8, 16, QChar('0'));
            }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ:%2").arg(count).arg(first);
}

}  // namespace

class SeedLookTest : public Form2Case {
    Q_OBJECT

    void compare(const QString& name, const QImage& now)
    {
        const QImage image = now.convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIntValue("RAVO_WRITE_SEED_LOOK") == 1) {
            QVERIFY(image.save(referencePath(name)));
            return;
        }
        QImage before(referencePath(name));
        QVERIFY2(!before.isNull(), qPrintable(referencePath(name) + " cannot be read"));
        before = before.convertToFormat(QImage::Format_RGB32);
        const QString differs = difference(image, before);
        QVERIFY2(differs.isEmpty(), qPrintable(name + ": " + differs));
    }

private slots:
    void theWindowLooksAsBefore_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << QStringLiteral("ru");
        QTest::newRow("English") << QStringLiteral("en");
    }

    // The design layout, a deal, a selected card, a move played and the
    // keyboard's ring, each a whole window as grabbed.
    void theWindowLooksAsBefore()
    {
        QFETCH(QString, language);
        if (language == QLatin1String("en")) writeFile(h->file("ini.txt"), "1\r\n");
        h->open();
        Form2& window = *h->window;
        const QString prefix = language + "_";
        compare(prefix + "design", window.grab().toImage());

        h->deal();
        compare(prefix + "dealt", window.grab().toImage());

        // The two of hearts lies outermost at the left of the top row.
        h->clickCard(CardId{1, 2});
        QVERIFY(window.model().framed[(CardId{1, 2})]);
        compare(prefix + "selected", window.grab().toImage());

        h->clickCard(CardId{1, 1});
        QVERIFY(!window.model().framed[(CardId{1, 2})]);
        compare(prefix + "moved", window.grab().toImage());

        QTest::keyClick(window.table(), Qt::Key_Right);
        QVERIFY(window.table()->focus().shown());
        compare(prefix + "ring", window.grab().toImage());
    }

    // On a screen of twice the density the table draws its pictures from the
    // vector sources; it still looks as it did.
    void theDenseTableLooksAsBefore()
    {
        h->open();
        h->deal();
        h->clickCard(CardId{3, 2});
        compare(QStringLiteral("table_dealt@2x"), rendered(*h->window->table(), 2));
        compare(QStringLiteral("table_dealt@1.5x"), rendered(*h->window->table(), 1.5));
    }
};

QTEST_MAIN(SeedLookTest)
#include "seed_look_test.moc"
