// The four-colour deck: every card shows its suit's colour and no other
// suit's, in both decks, at the table's own size and magnified, and the
// switch repaints the table, is remembered, and leaves the usual deck as it
// was when turned off.
#include <QAction>
#include <QImage>
#include <QTest>

#include "form2_case.h"
#include "table_play_fixture.h"
#include "ui/table/card_pictures.h"
#include "ui/toolkit/user_settings.h"
#include "ui/windows/table_look.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

constexpr QRgb kRed = 0xffd00000, kBlue = 0xff0050d0, kGreen = 0xff308060, kBlack = 0xff000000;
constexpr QRgb kAllColours[] = {kRed, kBlue, kGreen, kBlack};

// Suit rows: 1 hearts, 2 spades, 3 diamonds, 4 clubs.
QRgb suitColour(int row, bool four)
{
    switch (row) {
    case 1: return kRed;
    case 2: return kBlack;
    case 3: return four ? kBlue : kRed;
    default: return four ? kGreen : kBlack;
    }
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

}  // namespace

class FourColourTest : public Form2Case {
    Q_OBJECT

    QImage table() { return h->window->table()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

private slots:
    void init()
    {
        Form2Case::init();
        userSettings().remove(QStringLiteral("look/fourColours"));
    }

    void everyCardShowsItsSuitsColourAndNoOther_data()
    {
        QTest::addColumn<bool>("four");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("shown");
        for (bool four : {false, true}) {
            const char* deck = four ? "four colours" : "usual deck";
            QTest::addRow("%s, own size", deck) << four << qreal(1) << QSize();
            QTest::addRow("%s, own size, dense screen", deck) << four << qreal(2) << QSize();
            QTest::addRow("%s, magnified 2.5", deck) << four << qreal(1) << QSize(125, 188);
        }
    }
    void everyCardShowsItsSuitsColourAndNoOther()
    {
        QFETCH(bool, four);
        QFETCH(qreal, ratio);
        QFETCH(QSize, shown);
        CardPictures pictures;
        pictures.setFourColours(four);
        forEachCard([&](CardId c) {
            const QImage picture = pictures.card(c, ratio, shown).toImage().convertToFormat(QImage::Format_ARGB32);
            const QString name = QStringLiteral("card %1 %2").arg(c.row).arg(c.col);
            const QRgb own = suitColour(c.row, four);
            QVERIFY2(pixelsOf(picture, own) >= 20, qPrintable(name));
            for (QRgb other : kAllColours)
                if (other != own) QVERIFY2(pixelsOf(picture, other) == 0, qPrintable(name));
        });
    }

    // Off by default; on, only the diamonds and clubs change, and it is
    // kept for the next start; off again, the table is as it was.
    void theSwitchRepaintsTheTableAndIsKept()
    {
        h->open();
        h->deal();
        QAction* four = h->window->look()->fourColoursAction();
        QVERIFY(four->isCheckable());
        QVERIFY(!four->isChecked());
        const QImage usual = table();
        QCOMPARE(pixelsOf(usual, kBlue) + pixelsOf(usual, kGreen), 0);

        four->trigger();
        QVERIFY(userSettings().value(QStringLiteral("look/fourColours")).toBool());
        const QImage coloured = table();
        const TableModel& m = h->window->model();
        forEachCard([&](CardId c) {
            const QRect r = cardRect(m.left(c), m.top(c));
            const bool changed = usual.copy(r) != coloured.copy(r);
            QVERIFY2(changed == (c.row == 3 || c.row == 4), qPrintable(QStringLiteral("card %1 %2").arg(c.row).arg(c.col)));
        });

        h->quit();
        h = std::make_unique<Form2Harness>();
        h->open();
        h->deal();
        QVERIFY(h->window->look()->fourColoursAction()->isChecked());
        QCOMPARE(table(), coloured);

        h->window->look()->fourColoursAction()->trigger();
        QVERIFY(!userSettings().value(QStringLiteral("look/fourColours")).toBool());
        QCOMPARE(table(), usual);
    }
};

QTEST_MAIN(FourColourTest)
#include "four_colour_test.moc"
