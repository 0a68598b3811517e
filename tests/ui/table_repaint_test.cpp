// What a click repaints: only the rectangles of the cards it changed, and the
// table built up from such partial repaints looks as a full repaint draws it.
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "form2_case.h"
#include "table_play_fixture.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// Every region the table is asked to paint, as Qt hands it over.
class PaintLog : public QObject {
public:
    QRegion painted;
    int events = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++events;
        }
        return false;
    }
    void clear()
    {
        painted = QRegion();
        events = 0;
    }
};

// Lets every posted update reach the screen.
void settle()
{
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QRect drawnAt(const TableModel& model, CardId c) { return cardRect(model.left(c), model.top(c)); }

}  // namespace

Q_DECLARE_METATYPE(std::vector<Hit>)
Q_DECLARE_METATYPE(std::vector<CardId>)

class TableRepaintTest : public OpenForm2Case {
    Q_OBJECT

    PaintLog log;

    // The table as it is on the screen now, made of whatever was repainted.
    QImage onScreen() const
    {
        TableView* table = h->window->table();
        const QPoint at = table->mapTo(h->window.get(), QPoint(0, 0));
        return h->window->screen()
            ->grabWindow(h->window->winId(), at.x(), at.y(), table->width(), table->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage fullRepaint() const { return h->window->table()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void init()
    {
        OpenForm2Case::init();
        h->window->action("ig4")->trigger();  // refusals are told: the box must not hide a repaint
        h->deal();
        settle();
        h->window->table()->installEventFilter(&log);
        log.clear();
    }
    void cleanup()
    {
        h->window->table()->removeEventFilter(&log);
        Form2Case::cleanup();
    }

    // Each row: the clicks that lead up, the click under test, and the cards
    // whose old and new rectangles it must repaint (none: nothing at all).
    void aClickRepaintsExactlyWhatItChanged_data()
    {
        QTest::addColumn<std::vector<Hit>>("before");
        QTest::addColumn<Hit>("click");
        QTest::addColumn<std::vector<CardId>>("changed");
        // Suit by suit: hearts 2 at slot 1, hearts 3 beside it at slot 2.
        QTest::newRow("refused: not outermost") << std::vector<Hit>{} << card(1, 3) << std::vector<CardId>{};
        QTest::newRow("refused: an empty centre cell")
            << std::vector<Hit>{} << place(9) << std::vector<CardId>{};
        QTest::newRow("refused: another suit's ace")
            << std::vector<Hit>{card(1, 2)} << card(2, 1) << std::vector<CardId>{};
        QTest::newRow("select: the frame appears")
            << std::vector<Hit>{} << card(1, 2) << std::vector<CardId>{{1, 2}};
        QTest::newRow("deselect: the frame goes")
            << std::vector<Hit>{card(1, 2)} << card(1, 2) << std::vector<CardId>{{1, 2}};
        QTest::newRow("move onto its ace")
            << std::vector<Hit>{card(1, 2)} << card(1, 1) << std::vector<CardId>{{1, 2}};
        QTest::newRow("move to the centre cell")
            << std::vector<Hit>{card(2, 2)} << place(9) << std::vector<CardId>{{2, 2}};
        QTest::newRow("move onto the card below")
            << std::vector<Hit>{card(1, 2), card(1, 1), card(1, 3)} << card(1, 2) << std::vector<CardId>{{1, 3}};
    }
    void aClickRepaintsExactlyWhatItChanged()
    {
        QFETCH(std::vector<Hit>, before);
        QFETCH(Hit, click);
        QFETCH(std::vector<CardId>, changed);
        for (const Hit& step : before) h->clickOn(step);
        settle();
        const TableModel was = h->window->model();
        log.clear();

        h->clickOn(click);
        settle();

        QRegion expected;
        for (CardId c : changed) expected += QRegion(drawnAt(was, c)) + drawnAt(h->window->model(), c);
        QCOMPARE(log.painted, expected);
        if (changed.empty()) QCOMPARE(log.events, 0);
        QCOMPARE(onScreen(), fullRepaint());
    }

    // The table losing and gaining the focus, as on every box that opens
    // and closes over it: only the focus ring's rectangle is repainted, and
    // nothing at all while no ring is shown.
    void theFocusComingAndGoingRepaintsOnlyTheRing_data()
    {
        QTest::addColumn<bool>("ringShown");
        QTest::newRow("ring shown") << true;
        QTest::newRow("no ring") << false;
    }
    void theFocusComingAndGoingRepaintsOnlyTheRing()
    {
        QFETCH(bool, ringShown);
        TableView* table = h->window->table();
        if (ringShown) QTest::keyClick(table, Qt::Key_Right);
        settle();
        const QRect ring = table->focus().ringRect();
        QCOMPARE(ring.isEmpty(), !ringShown);
        for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            log.clear();
            QFocusEvent event(type, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(table, &event);
            settle();
            QCOMPARE(log.painted, ringShown ? QRegion(ring) : QRegion());
            QCOMPARE(onScreen(), fullRepaint());
        }
    }

    // A whole game of partial repaints leaves what one full repaint draws.
    void aWholeGameOfPartialRepaintsMatchesAFullOne()
    {
        for (int r = 1; r <= 4; ++r) {
            h->clickCard({r, 2});
            h->clickCard({r, 1});
            for (int c = 3; c <= 13; ++c) {
                h->clickCard({r, c});
                settle();
                h->clickCard({r, c - 1});
                settle();
                if (c % 4 == 0) QCOMPARE(onScreen(), fullRepaint());
            }
        }
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3"}));
        QCOMPARE(onScreen(), fullRepaint());
    }

    // Of two overlapping cards, the one brought forward without moving is
    // drawn over the other now: its rectangle, the overlap included, is due
    // for a repaint.
    void aCardBroughtForwardInPlaceIsRepainted()
    {
        TableModel model;
        forEachCard([&](CardId c) {
            model.cardLeft[c] = 360 + (c.col - 1) * 780;
            model.cardTop[c] = 360 + (c.row - 1) * 1500;
        });
        const CardId under{1, 3};
        const CardId over{1, 4};
        model.cardLeft[over] = model.left(under);
        model.cardTop[over] = model.top(under) + geo::kStackOffset;
        model.bringToFront(under);
        model.bringToFront(over);
        TableView view(model);
        QVERIFY(view.tableChanged().isEmpty());

        model.bringToFront(under);
        const QRegion changed = view.tableChanged();
        QCOMPARE(changed, QRegion(drawnAt(model, under)));
        QVERIFY(view.tableChanged().isEmpty());
    }

    // Whoever changes the table lays it out anew once: a second pass finds
    // nothing to repaint, but costs the comparison and the screen reader's
    // catching up all the same.
    void eachStepLaysTheTableOutOnce_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : {"select", "move", "undo", "redo", "new game", "the same deal again"})
            QTest::newRow(step) << QString(step);
    }
    void eachStepLaysTheTableOutOnce()
    {
        QFETCH(QString, step);
        const auto key = [&](Qt::Key k) { QTest::keyClick(h->window.get(), k, Qt::ControlModifier); };
        // What leads up to the step: the hearts 2 selected, moved onto its
        // ace (so that a deal anew changes the table), the move undone.
        if (step != "select") h->clickOn(card(1, 2));
        if (step == "undo" || step == "redo" || step == "the same deal again") h->clickOn(card(1, 1));
        if (step == "redo") key(Qt::Key_Z);
        QSignalSpy laidOut(h->window->table(), &TableView::laidOut);
        const TableModel was = h->window->model();
        if (step == "select" || step == "move") h->clickOn(step == "select" ? card(1, 2) : card(1, 1));
        if (step == "undo") key(Qt::Key_Z);
        if (step == "redo") key(Qt::Key_Y);
        if (step == "new game") h->deal(rotatedSlots());
        if (step == "the same deal again") h->window->action("ig5")->trigger();
        QVERIFY(!(h->window->model() == was));
        QCOMPARE(laidOut.count(), 1);
    }

    // A new deal changes the whole table, and the screen follows it.
    void aNewDealRepaintsEveryMovedCard()
    {
        h->clickCard({1, 2});
        settle();
        std::vector<int> reversed;
        for (int s = 48; s >= 1; --s) reversed.push_back(s);
        const TableModel was = h->window->model();
        log.clear();
        h->deal(reversed);
        settle();
        forEachDealtCard([&](CardId c) {
            QVERIFY(log.painted.contains(drawnAt(was, c)));
            QVERIFY(log.painted.contains(drawnAt(h->window->model(), c)));
        });
        QCOMPARE(onScreen(), fullRepaint());
    }
};

QTEST_MAIN(TableRepaintTest)
#include "table_repaint_test.moc"
