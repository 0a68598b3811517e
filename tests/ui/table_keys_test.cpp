#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <vector>

#include "form2_case.h"
#include "table_play_fixture.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// A suit-by-suit deal played a little: refusals, a selection dropped, a
// card onto its ace, a card into the centre cell, a wrong step onto a cell.
const std::vector<Hit>& steps()
{
    static const std::vector<Hit> all{
        card(1, 3), card(1, 2), card(1, 2), place(9), card(1, 2), card(1, 1), card(1, 3),
        card(2, 5), place(9), card(4, 1), card(2, 2), card(2, 1),
    };
    return all;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Hit>)

class TableKeysTest : public OpenForm2Case {
    Q_OBJECT

    TableView* table() { return h->window->table(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(table(), k, mods); }

private slots:
    void theTableHasTheKeyboardWhenTheWindowOpens()
    {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table()));
        QCOMPARE(table()->focusPolicy(), Qt::StrongFocus);
    }

    // Each step played once by the mouse and once by the ring and a key, in
    // two windows over the same deal: after every step both look the same.
    void spaceAndEnterPlayExactlyAsAClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceAndEnterPlayExactlyAsAClick()
    {
        QFETCH(int, key);
        Form2Harness byMouse;
        byMouse.open();
        for (Form2Harness* w : {h.get(), &byMouse}) {
            w->window->action("ig4")->trigger();  // refusals show a box
            w->deal();
        }
        for (const Hit& step : steps()) {
            byMouse.clickOn(step);
            table()->focus().moveTo(step);
            QCOMPARE(table()->focus().hit(), step);
            QTest::keyClick(table(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QVERIFY(seen(*h) == seen(byMouse));
        }
        // The steps reached every kind of answer.
        QCOMPARE(h->window->model().left(CardId{1, 3}), geo::kCentreCellLeft);
        QVERIFY(h->dialogs.boxes.size() >= 3);
        byMouse.quit();
    }

    void escapeDropsTheSelectionAsASecondClickDoes()
    {
        h->deal();
        table()->focus().moveTo(card(1, 2));
        key(Qt::Key_Space);
        QCOMPARE(h->window->model().selState, 2);
        key(Qt::Key_Right);  // the ring leaves the selected card
        key(Qt::Key_Escape);
        QCOMPARE(h->window->model().selState, 1);
        QVERIFY(!h->window->model().framed[(CardId{1, 2})]);
        QVERIFY(h->dialogs.boxes.empty());
        key(Qt::Key_Escape);  // nothing selected: nothing happens
        QCOMPARE(h->window->model().selState, 1);
        QVERIFY(h->dialogs.boxes.empty());
    }

    // The first key shows the ring where it is; the next ones move it.
    void arrowsMoveTheRingAlongTheRowsAndDown()
    {
        TableFocus& f = table()->focus();
        QVERIFY(!f.shown());
        key(Qt::Key_Right);
        QVERIFY(f.shown());
        QCOMPARE(f.hit(), card(1, 2));
        key(Qt::Key_Right);
        QCOMPARE(f.hit(), card(1, 3));
        key(Qt::Key_End);
        QCOMPARE(f.hit(), card(1, 11));
        key(Qt::Key_Down);
        QCOMPARE(f.hit(), card(2, 11));
        key(Qt::Key_Home);
        QCOMPARE(f.hit(), card(2, 2));
        for (int i = 0; i < 4; ++i) key(Qt::Key_Down);
        QCOMPARE(f.hit(), card(1, 12));
        // Keys with modifiers are not the ring's: the menus and assists own them.
        key(Qt::Key_Right, Qt::ControlModifier);
        key(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(f.hit(), card(1, 12));
    }

    // The ring is drawn outside the card in black and white, never in the
    // selection's gold; the mouse hides it and it comes back with a key.
    void theRingShowsWithKeysAndHidesWithTheMouse()
    {
        h->deal();
        const TableModel& m = h->window->model();
        const CardId two{1, 2};
        auto ringPixel = [&] {
            const QImage shot = table()->grab().toImage();
            const QPoint at(toPixels(m.left(two)) - 3, toPixels(m.top(two)) + 30);
            return shot.pixelColor(at);
        };
        const QColor felt(0, 96, 0);
        QCOMPARE(ringPixel(), felt);
        table()->focus().moveTo(card(1, 2));
        key(Qt::Key_Space);  // selected and ringed at once
        const QColor ring = ringPixel();
        QVERIFY2(ring == QColor(Qt::black) || ring == QColor(Qt::white), qPrintable(ring.name()));
        QVERIFY(m.framed[two]);
        QTest::mouseClick(table(), Qt::LeftButton, {}, pixelOf(m.left(two), m.top(two)));
        QVERIFY(!table()->focus().shown());
        QCOMPARE(ringPixel(), felt);
        QVERIFY(!m.framed[two]);
        key(Qt::Key_Left);
        QVERIFY(ringPixel() == QColor(Qt::black) || ringPixel() == QColor(Qt::white));
    }

    // Any button hides the ring, the right one that opens the menu too; the
    // next key shows it again where it was, and the press plays nothing.
    void everyMouseButtonHidesTheRing_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void everyMouseButtonHidesTheRing()
    {
        QFETCH(int, button);
        h->deal();
        TableFocus& f = table()->focus();
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        const Hit ringed = f.hit();
        QVERIFY(f.shown());
        const TableModel before = h->window->model();
        QTest::mousePress(table(), Qt::MouseButton(button), {}, pointOf(before, card(3, 5)));
        QTest::mouseRelease(table(), Qt::MouseButton(button), {}, pointOf(before, card(3, 5)));
        QVERIFY(!f.shown());
        QVERIFY(f.ringRect().isNull());
        QCOMPARE(h->window->model(), before);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        key(Qt::Key_Down);
        QVERIFY(f.shown());
        QCOMPARE(f.hit(), ringed);
    }

    // A move takes the ring's target away: the ring goes to what lies there now.
    void theRingFollowsTheTableThroughAMove()
    {
        h->deal();
        TableFocus& f = table()->focus();
        f.moveTo(card(1, 2));
        key(Qt::Key_Space);
        f.moveTo(place(9));
        key(Qt::Key_Space);
        QCOMPARE(h->window->model().left(CardId{1, 2}), geo::kCentreCellLeft);
        QCOMPARE(f.hit(), card(1, 2));
        // A new deal is a new table: the ring starts at its top left, here
        // the king of clubs on slot 1.
        h->deal(rotatedSlots());
        QCOMPARE(f.hit(), card(4, 13));
        // Laying the same deal out again is no new table: the ring stays on its card.
        QVERIFY(f.shown());
        key(Qt::Key_Right);
        QCOMPARE(f.hit(), card(1, 2));
        h->window->action("ig5")->trigger();
        QCOMPARE(f.hit(), card(1, 2));
    }

    // The mouse puts the ring on what it clicked without working out the
    // targets at every click; whenever they are asked for at last, the ring
    // stands where a ring that worked them out at every click stands.
    void theRingAfterMouseClicksIsWhereEveryClickLeftIt_data()
    {
        const Hit newDeal{};  // in these rows: the deal again, in another order
        QTest::addColumn<std::vector<Hit>>("clicks");
        QTest::newRow("select and drop") << std::vector<Hit>{card(1, 2), card(1, 2)};
        QTest::newRow("onto its ace, then the next card")
            << std::vector<Hit>{card(1, 2), card(1, 1), card(1, 3), card(1, 1)};
        QTest::newRow("into the centre cell, then a refusal")
            << std::vector<Hit>{card(2, 2), place(9), card(2, 5)};
        QTest::newRow("a new deal between two clicks") << std::vector<Hit>{card(1, 2), newDeal, card(3, 4)};
        QTest::newRow("a new deal, then the card that moved away")
            << std::vector<Hit>{card(1, 2), card(1, 1), newDeal, card(1, 2)};
        QTest::newRow("a game played a little") << steps();
    }
    void theRingAfterMouseClicksIsWhereEveryClickLeftIt()
    {
        QFETCH(std::vector<Hit>, clicks);
        h->deal();
        TableFocus everyClick(h->window->model());
        for (const Hit& step : clicks) {
            if (step.kind == Hit::Kind::Nothing) {
                h->deal(rotatedSlots());
                continue;
            }
            // What the mouse reaches there: on a built-up ace, the card on top.
            const QPoint at = pointOf(h->window->model(), step);
            const Hit reached =
                hitAtPixel(h->window->model(), at);
            everyClick.rows();
            everyClick.moveTo(reached);
            h->clickOn(step);
        }
        TableFocus& f = table()->focus();
        QCOMPARE(f.hit(), everyClick.hit());
        QVERIFY(f.current());
        QCOMPARE(f.current()->left, everyClick.current()->left);
        QCOMPARE(f.current()->top, everyClick.current()->top);
        // And the keys go on from there alike: the first shows the ring, the next moves it.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        everyClick.move(FocusMove::Down);
        QCOMPARE(f.hit(), everyClick.hit());
    }

    void theMouseMovesTheRingToWhatItClicked()
    {
        h->deal();
        h->clickCard(CardId{3, 5});
        key(Qt::Key_Right);
        QCOMPARE(table()->focus().hit(), card(3, 5));
        key(Qt::Key_Right);
        QCOMPARE(table()->focus().hit(), card(3, 6));
    }
};

QTEST_MAIN(TableKeysTest)
#include "table_keys_test.moc"
