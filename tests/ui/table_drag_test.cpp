#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "form2_case.h"
#include "table_play_fixture.h"
#include "ui/table/card_pictures.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// Where a drag is let go: on a target, on the bare table, outside the window.
enum class Drop { OnTarget, BareTable, Outside };

struct DragCase {
    const char* name;
    Hit from;
    Hit to;  // for OnTarget
    Drop drop;
    // The clicks that must leave the table exactly as the drag does.
    std::vector<Hit> asClicks;
};

const QPoint kBareTable(350, 515);  // below the bottom row, between no cards

}  // namespace

Q_DECLARE_METATYPE(DragCase)

class TableDragTest : public Form2Case {
    Q_OBJECT

    TableView* view() { return h->window->table(); }

    void dealt(Form2Harness& w)
    {
        if (!w.window) w.open();
        w.window->action("ig4")->trigger();  // refusals show a box
        w.deal();
    }

    // Press, move in steps with the button held, release.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(view(), from + (to - from) * k / 4);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
    }

private slots:
    // Every drag is played once, and the same table is played by clicks in a
    // second window: a drop on a target is a click there; any other drop
    // leaves what the press did.
    void aDragPlaysAsTheClicksItStandsFor_data()
    {
        QTest::addColumn<DragCase>("c");
        const std::vector<DragCase> cases{
            {"legal onto its ace", card(1, 2), card(1, 1), Drop::OnTarget, {card(1, 2), card(1, 1)}},
            {"legal into the centre cell", card(3, 2), place(9), Drop::OnTarget, {card(3, 2), place(9)}},
            {"refused onto another suit", card(1, 2), card(2, 5), Drop::OnTarget, {card(1, 2), card(2, 5)}},
            {"refused from a covered place", card(1, 3), place(9), Drop::OnTarget, {card(1, 3)}},
            {"dropped on the bare table", card(1, 2), {}, Drop::BareTable, {card(1, 2)}},
            {"dropped outside the window", card(1, 2), {}, Drop::Outside, {card(1, 2)}},
            {"dropped back on itself", card(1, 2), card(1, 2), Drop::OnTarget, {card(1, 2)}},
        };
        for (const DragCase& c : cases) QTest::newRow(c.name) << c;
    }
    void aDragPlaysAsTheClicksItStandsFor()
    {
        QFETCH(DragCase, c);
        Form2Harness byClicks;
        dealt(byClicks);
        dealt(*h);
        for (const Hit& step : c.asClicks) byClicks.clickOn(step);
        const TableModel& m = h->window->model();
        const QPoint from = pointOf(m, c.from);
        QPoint to = c.drop == Drop::BareTable ? kBareTable : c.drop == Drop::Outside ? QPoint(-40, 600) : pointOf(m, c.to);
        if (c.to == c.from) to += QPoint(0, 20);  // away and back onto the same card
        drag(from, to);
        QVERIFY(seen(*h) == seen(byClicks));
        byClicks.quit();
    }

    void aPressAndReleaseOnTheSpotIsOneClick()
    {
        dealt(*h);
        const QPoint two = pointOf(h->window->model(), card(1, 2));
        QTest::mousePress(view(), Qt::LeftButton, {}, two);
        QTest::mouseMove(view(), two + QPoint(1, 1));  // less than a drag
        QTest::mouseRelease(view(), Qt::LeftButton, {}, two + QPoint(1, 1));
        QCOMPARE(h->window->model().selState, kCardSelected);
        QTest::mouseClick(view(), Qt::LeftButton, {}, two);
        QCOMPARE(h->window->model().selState, kNothingSelected);
        QVERIFY(h->dialogs.boxes.empty());
    }

    // The card follows the pointer while the button is held and is gone
    // from there once it is let go.
    void theCarriedCardFollowsThePointer()
    {
        dealt(*h);
        const TableModel& m = h->window->model();
        const QPoint from = pointOf(m, card(1, 2));
        const QColor felt(0, 96, 0);
        QCOMPARE(view()->grab().toImage().pixelColor(kBareTable), felt);
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(view(), from + (kBareTable - from) * k / 4);
        // The pointer holds the card where it took it: at its middle, which
        // on the 2 of hearts is the white between its pips.
        const QImage carried = view()->grab().toImage();
        QVERIFY(carried.pixelColor(kBareTable + QPoint(-20, 0)) != felt);
        QVERIFY(carried.pixelColor(kBareTable + QPoint(-30, 0)) == felt);  // just beyond its left edge
        QTest::mouseRelease(view(), Qt::LeftButton, {}, kBareTable);
        QCOMPARE(view()->grab().toImage().pixelColor(kBareTable + QPoint(-20, 0)), felt);
        QVERIFY(m.framed[(CardId{1, 2})]);
    }

    // Painted into an image of another pixel ratio (a grab, a screen of two
    // ratios), the carried card is its picture drawn for that ratio, as the
    // cards lying on the table are, not the screen's picture scaled.
    void theCarriedCardIsDrawnForThePaintersRatio()
    {
        const qreal ratio = 2;
        auto paintedAt = [&](const QRect& r) {
            QImage image(view()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            view()->render(&image);
            QImage part = image.copy(QRect(r.topLeft() * ratio, r.size() * ratio));
            part.setDevicePixelRatio(ratio);
            return part;
        };
        dealt(*h);
        const CardId two{1, 2};
        const QRect lying = cardRect(h->window->model().left(two), h->window->model().top(two));
        const QPoint from = lying.center();
        // High enough for the whole card to lie within the table.
        const QPoint over = kBareTable - QPoint(0, 100);
        const QRect carried = lying.translated(over - from);
        QVERIFY(view()->rect().contains(carried));
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        // What the carried card will hide, its corners included.
        QImage expected = paintedAt(carried);
        {
            QPainter p(&expected);
            p.drawPixmap(0, 0, renderSvg(CardPictures::cardResource(two), carried.size(), ratio));
        }
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(view(), from + (over - from) * k / 4);
        QCOMPARE(paintedAt(carried).convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        QTest::mouseMove(view(), kBareTable);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, kBareTable);
    }

    // A card on a stack carries its run: the strips of the cards that would
    // go with it show above it.
    void aRunIsCarriedWithItsFrontCard()
    {
        dealt(*h);
        auto click = [&](const Hit& hit) { h->clickOn(hit); };
        // Hearts 2 to 6 onto the ace open the first free cell; the 7 goes
        // there and the 8 onto it: a run of two, its front the 8.
        for (int c = 2; c <= 6; ++c) {
            click(card(1, c));
            click(card(1, 1));
        }
        click(card(1, 7));
        click(place(1));
        click(card(1, 8));
        click(card(1, 7));
        const TableModel& m = h->window->model();
        QCOMPARE(m.top(CardId{1, 8}), Twips(360));
        const QPoint from = pointOf(m, card(1, 8));
        // Left of the bottom row the table is bare: the pointer holds the 8
        // by its middle there, the 7's strip shows above the 8's top edge.
        const QPoint to(33, 505), strip(33, 505 - 37 - 8);
        const QColor felt(0, 96, 0);
        QCOMPARE(view()->grab().toImage().pixelColor(strip), felt);
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(view(), from + (to - from) * k / 4);
        QVERIFY(view()->grab().toImage().pixelColor(strip) != felt);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
        QCOMPARE(view()->grab().toImage().pixelColor(strip), felt);
        QCOMPARE(m.top(CardId{1, 8}), Twips(360));
    }
};

QTEST_MAIN(TableDragTest)
#include "table_drag_test.moc"
