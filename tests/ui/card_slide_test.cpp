// Moves that travel: every kind of move slides its cards and then leaves
// the screen exactly as the table at rest is drawn; input during a slide
// lands it first and is then handled once, as without the slide.
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "form2_fixture.h"
#include "solver/hint.h"
#include "solver/position.h"
#include "table_play_fixture.h"
#include "ui/assists/assists_controller.h"
#include "ui/assists/play_settings.h"
#include "ui/toolkit/user_settings.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

void settle()
{
    for (int k = 0; k < 5; ++k) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace

class CardSlideTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form2Harness> h;
    QTemporaryDir config;
    qint64 now = 0;  // the slide's clock: a slide lasts until the test moves it on

    // The slide's time runs out; its next frame lands the cards.
    void land()
    {
        now += 10000;
        QVERIFY(QTest::qWaitFor([&] { return !slide().sliding(); }, 2000));
    }

    TableView* view() { return h->window->table(); }
    CardSlide& slide() { return view()->slide(); }
    const TableModel& model() { return h->window->model(); }
    AssistsController& assists() { return *h->window->assists(); }
    std::size_t movesMade() { return assists().history().movesMade(); }
    QAction* command(const char* name) { return h->window->findChild<QAction*>(name); }
    void key(int k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(h->window.get(), static_cast<Qt::Key>(k), mods); }

    // The table as it is on the screen now, made of whatever was repainted.
    QImage onScreen()
    {
        const QPoint at = view()->mapTo(h->window.get(), QPoint(0, 0));
        return h->window->screen()
            ->grabWindow(h->window->winId(), at.x(), at.y(), view()->width(), view()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The table drawn whole by the view itself (cards in the air where they are).
    QImage atRest() { return view()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The same table in a view that never slides.
    QImage withoutSlides()
    {
        const TableModel same = model();
        TableView still(same);
        return still.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The move each row makes: the 2 of hearts onto its ace (or, for undo
    // and redo, that move taken back or made again).
    void makeMove(const QString& kind)
    {
        const CardId two{1, 2};
        const Hit ace = Hit::onCard(CardId{1, 1});
        if (kind == "clicks") {
            h->clickCard(two);
            h->clickOn(ace);
        } else if (kind == "keys") {
            view()->setFocus();
            view()->ringTo(Hit::onCard(two));
            QTest::keyClick(view(), Qt::Key_Space);
            view()->ringTo(ace);
            QTest::keyClick(view(), Qt::Key_Return);
        } else if (kind == "screen reader") {
            view()->press(Hit::onCard(two));
            view()->press(ace);
        } else if (kind == "drag") {
            const QPoint from = pointOf(model(), Hit::onCard(two));
            const QPoint to = pointOf(model(), ace);
            QTest::mousePress(view(), Qt::LeftButton, {}, from);
            for (int k = 1; k <= 4; ++k) QTest::mouseMove(view(), from + (to - from) * k / 4);
            QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
        } else if (kind == "undo" || kind == "redo") {
            h->clickCard(two);
            h->clickOn(ace);
            land();
            key(Qt::Key_Z, Qt::ControlModifier);
            if (kind == "redo") {
                land();
                key(Qt::Key_Y, Qt::ControlModifier);
            }
        } else if (kind == "hint played") {
            key(Qt::Key_H);
            QVERIFY(QTest::qWaitFor([&] { return !assists().searching(); }, 30000));
            QVERIFY(!view()->hintMarks().empty());
            const solver::Hint hint = solver::findHint(model(), assists().history());
            h->clickCard(hint.move.first);
            h->clickOn(hint.move.second);
        } else if (kind == "demo") {
            userSettings().setValue(kDemoPaceKey, 600);
            key(Qt::Key_D);
            QVERIFY(QTest::qWaitFor([&] { return movesMade() == 1; }, 30000));
        } else if (kind == "send home") {
            key(Qt::Key_A);
            QVERIFY(QTest::qWaitFor([&] { return movesMade() == 1; }, 5000));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void init()
    {
        QSettings settings = userSettings();
        settings.clear();
        settings.setValue(kAnimateKey, true);
        settings.sync();
        h = std::make_unique<Form2Harness>();
        h->open();
        QVERIFY(slide().on());
        slide().setClock([this] { return now; });
        h->deal();
        QVERIFY(!slide().sliding());
        settle();
    }
    void cleanup()
    {
        h->quit();
        h.reset();
    }

    // Each kind of move slides, the card is seen in the air, and once landed
    // the screen, built from the slide's partial repaints, is the table at
    // rest drawn whole: what the table shows without the slide.
    void everyKindOfMoveSlidesAndLandsOnTheTableAtRest_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"clicks", "keys", "screen reader", "drag", "undo", "redo", "hint played", "demo", "send home"})
            QTest::newRow(kind) << QString(kind);
    }
    void everyKindOfMoveSlidesAndLandsOnTheTableAtRest()
    {
        QFETCH(QString, kind);
        makeMove(kind);
        QVERIFY(slide().sliding());
        now += CardSlide::kDefaultMilliseconds / 2;
        QTest::qWait(3 * CardSlide::kFrameMilliseconds);
        settle();
        QVERIFY(slide().sliding());
        QVERIFY(onScreen() != withoutSlides());  // on its way
        land();
        settle();
        QCOMPARE(onScreen(), atRest());
        // The same table in a view that never slides: the very same pixels
        // (but for the keys' ring, which only the played view shows).
        if (kind != "keys") QCOMPARE(onScreen(), withoutSlides());
    }

    // Input during a slide: the cards land at once, then the click or key
    // does exactly what it does without the slide, once.
    void inputDuringASlideIsHandledOnceAfterItLands_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("click selects") << "click";
        QTest::newRow("two clicks move") << "move";
        QTest::newRow("key undoes") << "undo";
        QTest::newRow("new game") << "new game";
        QTest::newRow("a box opens") << "box";
    }
    void inputDuringASlideIsHandledOnceAfterItLands()
    {
        QFETCH(QString, input);
        const CardId two{2, 2};
        h->clickCard(CardId{1, 2});
        h->clickOn(Hit::onCard(CardId{1, 1}));
        QVERIFY(slide().sliding());
        if (input == "click") {
            h->clickCard(two);
            QVERIFY(!slide().sliding());
            QCOMPARE(model().selState, kCardSelected);
            QVERIFY(model().selected() == two);
            QCOMPARE(movesMade(), std::size_t{1});
        } else if (input == "move") {
            h->clickCard(two);
            h->clickOn(Hit::onCard(CardId{2, 1}));
            QCOMPARE(movesMade(), std::size_t{2});
            QVERIFY(slide().sliding());  // the second move's own
            QVERIFY(solver::positionOf(model()).spot[solver::indexOf(two)] == solver::foundationSpot(2));
        } else if (input == "undo") {
            key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(movesMade(), std::size_t{0});
            QVERIFY(tableShowsDeal(model(), suitBySuitSlots()));
        } else if (input == "box") {
            // A box over the window: the cards are at rest behind it, as without the slide.
            QDialog box(h->window.get());
            box.setModal(true);
            box.show();
            QVERIFY(!slide().sliding());
            box.hide();
        } else {
            h->deal(otherSlots());
            QVERIFY(!slide().sliding());  // a deal is laid out, not played
            QVERIFY(tableShowsDeal(model(), otherSlots()));
        }
        land();
        settle();
        QCOMPARE(onScreen(), atRest());
    }

    // Off (the default), nothing ever slides.
    void offNothingSlides()
    {
        command("playAnimate")->trigger();
        QVERIFY(!slide().on());
        QCOMPARE(userSettings().value(kAnimateKey).toBool(), false);
        h->clickCard(CardId{1, 2});
        h->clickOn(Hit::onCard(CardId{1, 1}));
        QCOMPARE(movesMade(), std::size_t{1});
        QVERIFY(!slide().sliding());
        settle();
        QCOMPARE(onScreen(), atRest());
    }
};

QTEST_MAIN(CardSlideTest)
#include "card_slide_test.moc"
