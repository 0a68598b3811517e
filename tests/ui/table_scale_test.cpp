// The table drawn at any size: a window made larger shows the table as it is
// at its own size, magnified to fill the window and centred on the felt, and
// every part of the game that speaks of places on the table (the pictures,
// the frames and marks, the hit test, the drag, the screen reader) agrees
// with what is drawn. The zoom keys and the window's kept place and size.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "form2_case.h"
#include "table_play_fixture.h"
#include "targets/focus_order.h"
#include "ui/access/table_accessible.h"
#include "ui/table/card_pictures.h"
#include "ui/table/hint_marks.h"
#include "ui/toolkit/user_settings.h"
#include "ui/windows/table_look.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// Large enough for the table three times over, the window and its menus.
constexpr QSize kScreen(2400, 1800);
const QColor kFelt(0, 96, 0);

struct Magnified {
    double factor;
    QPoint offset;
};

// What the table of a view of `size` must be: the largest that fits,
// proportions kept, centred.
Magnified magnifiedFor(QSize size)
{
    const double f = std::min(size.width() / 707.0, size.height() / 526.0);
    return {f, QPoint((size.width() - int(std::lround(707 * f))) / 2, (size.height() - int(std::lround(526 * f))) / 2)};
}

int scaled(double pixels, double f) { return int(std::lround(pixels * f)); }

// A rectangle of the table at its own size, in twips, as that view shows it.
QRect shownRect(QSize view, int left, int top, int width, int height)
{
    const Magnified m = magnifiedFor(view);
    return QRect(m.offset + QPoint(scaled(left / 15.0, m.factor), scaled(top / 15.0, m.factor)),
                 QSize(scaled(width / 15.0, m.factor), scaled(height / 15.0, m.factor)));
}
QRect shownCard(QSize view, int left, int top) { return shownRect(view, left, top, 750, 1125); }

QRect shownTarget(QSize view, const Hit& hit, const TableModel& m)
{
    const int left = hit.kind == Hit::Kind::Card ? m.left(hit.card) : placeNumber(hit.place).left;
    const int top = hit.kind == Hit::Kind::Card ? m.top(hit.card) : placeNumber(hit.place).top;
    return shownCard(view, left, top);
}

std::vector<Hit> everyTarget()
{
    std::vector<Hit> all;
    forEachCard([&](CardId c) { all.push_back(Hit::onCard(c)); });
    for (const Place& p : places()) all.push_back(Hit::onPlace(p.number));
    return all;
}

struct Size {
    const char* name;
    QSize table;
};
// The magnifications the zoom keys give, and windows of other shapes.
const Size kSizes[] = {
    {"1", {707, 526}},          {"1.25", {884, 658}},           {"1.5", {1061, 789}},
    {"2", {1414, 1052}},        {"3", {2121, 1578}},            {"wide 1600x700", {1600, 700}},
    {"tall 800x1000", {800, 1000}}, {"a hair over 1, 708x530", {708, 530}},
};

}  // namespace

class TableScaleTest : public Form2Case {
    Q_OBJECT

    TableView* view() { return h->window->table(); }

    void openSized(QSize table)
    {
        h->open();
        const QSize around = h->window->size() - view()->size();
        h->window->resize(table + around);
        QTRY_COMPARE(view()->size(), table);
    }

    void addSizes()
    {
        QTest::addColumn<QSize>("table");
        for (const Size& s : kSizes) QTest::newRow(s.name) << s.table;
    }

    // The point at the same place of a card shown at `view` as `seed` is on
    // that card at the table's own size.
    static QPoint samePlace(QSize view, const QRect& seedCard, QPoint seed)
    {
        const QRect shown = shownRect(view, seedCard.left() * 15, seedCard.top() * 15, seedCard.width() * 15,
                                      seedCard.height() * 15);
        const double f = magnifiedFor(view).factor;
        return shown.topLeft() + QPoint(int((seed.x() - seedCard.left() + 0.5) * f),
                                        int((seed.y() - seedCard.top() + 0.5) * f));
    }

private slots:
    void init()
    {
        Form2Case::init();
        // A window left large by one test is not the next one's.
        userSettings().remove(QStringLiteral("window/geometry"));
    }

    // Each card is its picture drawn for the size shown, at its place scaled
    // and centred; the felt fills the rest. A picture scaled from another
    // size, or put a pixel off, differs from it.
    void everyCardIsItsPictureAtItsScaledPlace_data() { addSizes(); }
    void everyCardIsItsPictureAtItsScaledPlace()
    {
        QFETCH(QSize, table);
        openSized(table);
        h->deal();
        const TableModel& m = h->window->model();
        const QImage shown = view()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), table);
        const double f = magnifiedFor(table).factor;
        // Inside the rounded corners, where the picture alone shows.
        const int inset = int(std::ceil(5 * f));
        forEachCard([&](CardId c) {
            const QRect at = shownCard(table, m.left(c), m.top(c));
            const QImage picture = renderSvg(CardPictures::cardResource(c), at.size(), 1)
                                       .toImage()
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QRect inner = QRect(QPoint(), at.size()).adjusted(inset, inset, -inset, -inset);
            QCOMPARE(shown.copy(inner.translated(at.topLeft())), picture.copy(inner));
        });
        // The margins of the felt, on each side of the table.
        const Magnified mag = magnifiedFor(table);
        const QRect area(mag.offset, QSize(scaled(707, f), scaled(526, f)));
        for (const QPoint p : {QPoint(0, 0), QPoint(table.width() - 1, table.height() - 1),
                               QPoint(area.left(), area.center().y()), QPoint(area.right(), area.center().y())})
            QCOMPARE(shown.pixelColor(p), kFelt);
    }

    // The gold frame of the selected card, the ring of the keys and a hint's
    // marks lie on the card as it is shown.
    void theFramesRingAndMarksLieOnTheCardShown_data() { addSizes(); }
    void theFramesRingAndMarksLieOnTheCardShown()
    {
        QFETCH(QSize, table);
        openSized(table);
        h->deal();
        const TableModel& m = h->window->model();
        const double f = magnifiedFor(table).factor;
        const QRect two = shownCard(table, m.left(CardId{1, 2}), m.top(CardId{1, 2}));
        QTest::mouseClick(view(), Qt::LeftButton, {}, two.center());
        QVERIFY(m.framed[(CardId{1, 2})]);
        const QRect five = shownCard(table, m.left(CardId{2, 5}), m.top(CardId{2, 5}));
        view()->setHintMarks({cardRect(m.left(CardId{2, 5}), m.top(CardId{2, 5}))});
        const QImage shown = view()->grab().toImage();
        const QColor gold(255, 215, 0);
        const int width = std::max(2, int(std::lround(2 * f)));
        QCOMPARE(shown.pixelColor(two.left(), two.center().y()), gold);
        QCOMPARE(shown.pixelColor(two.left() + width - 1, two.center().y()), gold);
        QCOMPARE(shown.pixelColor(two.right() - width + 1, two.center().y()), gold);
        QVERIFY(shown.pixelColor(two.left() + width + 1, two.center().y()) != gold);
        // The mark to move: blue next to the card, cyan outside it.
        QCOMPARE(shown.pixelColor(five.left() - 1, five.center().y()), kHintOuter);
        QCOMPARE(shown.pixelColor(five.right() + 1, five.center().y()), kHintOuter);
        QCOMPARE(shown.pixelColor(five.left() - 3, five.center().y()), kHintInner);
        QCOMPARE(shown.pixelColor(five.right() + 3, five.center().y()), kHintInner);

        QTest::keyClick(view(), Qt::Key_Right);
        const FocusTarget* target = view()->focus().current();
        QVERIFY(target);
        const QRect visible =
            shownRect(table, target->visibleLeft, target->visibleTop, target->visibleWidth, target->visibleHeight);
        const QRect ring = view()->focus().ringRect();
        QVERIFY(ring.contains(visible));
        QVERIFY(visible.adjusted(-int(6 * f), -int(6 * f), int(6 * f), int(6 * f)).contains(ring));
        const QImage ringed = view()->grab().toImage();
        QCOMPARE(ringed.pixelColor(ring.left(), ring.center().y()), QColor(Qt::black));
    }

    // A click at the middle of each card and place, or just inside one of
    // its corners, reaches what a click at the same place reaches on the
    // table at its own size.
    void aClickReachesWhatItReachesAtTheTablesOwnSize_data() { addSizes(); }
    void aClickReachesWhatItReachesAtTheTablesOwnSize()
    {
        QFETCH(QSize, table);
        openSized(table);
        h->deal();
        const TableModel& m = h->window->model();
        std::vector<Hit> clicked;
        view()->onClick = [&](const Hit& hit) { clicked.push_back(hit); };
        for (const Hit& target : everyTarget()) {
            const int left = target.kind == Hit::Kind::Card ? m.left(target.card) : placeNumber(target.place).left;
            const int top = target.kind == Hit::Kind::Card ? m.top(target.card) : placeNumber(target.place).top;
            const QRect seed = cardRect(left, top);
            for (const QPoint at : {seed.center(), seed.topLeft() + QPoint(1, 1), seed.topRight() + QPoint(-1, 1),
                                    seed.bottomLeft() + QPoint(1, -1), seed.bottomRight() + QPoint(-1, -1)}) {
                const Hit expected = hitTest(m, at.x() * 15 + 7, at.y() * 15 + 7);
                clicked.clear();
                QTest::mouseClick(view(), Qt::LeftButton, {}, samePlace(table, seed, at));
                const Hit got = clicked.empty() ? Hit{} : clicked.back();
                QVERIFY2(got == expected, qPrintable(QStringLiteral("%1,%2 of the card at %3,%4 twips")
                                                         .arg(at.x()).arg(at.y()).arg(left).arg(top)));
            }
        }
        // The felt around the table reaches nothing.
        clicked.clear();
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(clicked.empty() || clicked.back().kind == Hit::Kind::Nothing);
    }

    // Dragged between the points where they are shown, the cards move as the
    // two clicks they stand for move them on a table of its own size.
    void aDragIsTheMoveItStandsFor_data()
    {
        QTest::addColumn<QSize>("table");
        QTest::addColumn<Hit>("from");
        QTest::addColumn<Hit>("to");
        for (const Size& s : kSizes) {
            QTest::addRow("%s, a 2 onto its ace", s.name) << s.table << card(1, 2) << card(1, 1);
            QTest::addRow("%s, a 2 into the centre cell", s.name) << s.table << card(3, 2) << place(9);
            QTest::addRow("%s, refused onto another suit", s.name) << s.table << card(1, 2) << card(2, 5);
        }
    }
    void aDragIsTheMoveItStandsFor()
    {
        QFETCH(QSize, table);
        QFETCH(Hit, from);
        QFETCH(Hit, to);
        Form2Harness byClicks;
        byClicks.open();
        byClicks.deal();
        byClicks.clickOn(from);
        byClicks.clickOn(to);
        openSized(table);
        h->deal();
        const TableModel& m = h->window->model();
        const QPoint a = shownTarget(table, from, m).center(), b = shownTarget(table, to, m).center();
        QTest::mousePress(view(), Qt::LeftButton, {}, a);
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(view(), a + (b - a) * k / 4);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, b);
        QVERIFY(seen(*h) == seen(byClicks));
        byClicks.quit();
    }

    // A screen reader finds each target where it is drawn, and the target
    // at the middle of what it was told.
    void theScreenReaderFindsTargetsWhereTheyAreShown_data() { addSizes(); }
    void theScreenReaderFindsTargetsWhereTheyAreShown()
    {
        QFETCH(QSize, table);
        openSized(table);
        h->deal();
        auto* access = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(view()));
        QVERIFY(access);
        QVERIFY(access->childCount() > 0);
        const FocusRows& rows = view()->focus().rows();
        for (const auto& row : rows)
            for (const FocusTarget& t : row) {
                QAccessibleInterface* child = access->targetFor(t.hit);
                QVERIFY(child);
                const QRect expected =
                    shownRect(table, t.visibleLeft, t.visibleTop, t.visibleWidth, t.visibleHeight);
                QCOMPARE(child->rect(), QRect(view()->mapToGlobal(expected.topLeft()), expected.size()));
                const QPoint middle = view()->mapToGlobal(expected.center());
                QCOMPARE(access->childAt(middle.x(), middle.y()), child);
            }
    }

    // The keys go a step of magnification at a time, back to the table's
    // own size, never below it, and no larger than the screen holds.
    void theZoomKeysStepThroughTheSizes()
    {
        h->open();
        Form2& window = *h->window;
        auto zoom = [&](int key) {
            QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
            QCoreApplication::processEvents();
            return view()->size();
        };
        QCOMPARE(zoom(Qt::Key_Plus), QSize(884, 658));
        QCOMPARE(zoom(Qt::Key_Equal), QSize(1061, 789));
        QCOMPARE(zoom(Qt::Key_Minus), QSize(884, 658));
        QCOMPARE(zoom(Qt::Key_0), QSize(707, 526));
        QCOMPARE(zoom(Qt::Key_Minus), QSize(707, 526));
        for (int k = 0; k < 12; ++k) zoom(Qt::Key_Plus);
        // 3½ times would be 2475 wide, more than the screen's 2400.
        QCOMPARE(view()->size(), QSize(2121, 1578));
        QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
        QCOMPARE(view()->scale().factor(), 3.0);
        // Made to fill the screen, a window gives the keys no size to go to.
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        QCOMPARE(zoom(Qt::Key_0), QSize(707, 526));
    }

    // Where the player left the window, it comes back; on a screen that
    // cannot hold it, as large as the screen holds.
    void theWindowComesBackAsItWasLeft()
    {
        openSized(QSize(1000, 700));
        h->window->move(150, 120);
        const QRect left = h->window->geometry();
        h->quit();
        h = std::make_unique<Form2Harness>();
        h->open();
        // The platform's frame may shift it by its width.
        QVERIFY((h->window->geometry().topLeft() - left.topLeft()).manhattanLength() <= 8);
        QCOMPARE(h->window->size(), left.size());
        QCOMPARE(view()->size(), QSize(1000, 700));

        h->window->resize(kScreen + QSize(600, 500));
        QTRY_COMPARE(h->window->width(), kScreen.width() + 600);
        h->quit();
        h = std::make_unique<Form2Harness>();
        h->open();
        QVERIFY2(h->window->screen()->availableGeometry().contains(h->window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(h->window->frameGeometry().x()).arg(h->window->frameGeometry().y())
                     .arg(h->window->frameGeometry().width()).arg(h->window->frameGeometry().height())));
        // All the screen but the frame.
        QVERIFY(h->window->width() >= kScreen.width() - 20 && h->window->height() >= kScreen.height() - 40);
    }

    // A window closed as it first opened leaves no place to remember, so a
    // player who never changes it finds no settings of the game's; one
    // zoomed back to its own size forgets what was kept; one moved keeps it.
    void aWindowLeftAsItOpenedKeepsNothing()
    {
        const QString key = QStringLiteral("window/geometry");
        auto closedAfter = [&](const std::function<void(Form2&)>& change) {
            h = std::make_unique<Form2Harness>();
            h->open();
            change(*h->window);
            QCoreApplication::processEvents();
            h->quit();
            return userSettings().contains(key);
        };
        QVERIFY(!closedAfter([](Form2&) {}));
        QVERIFY(closedAfter([](Form2& w) { w.look()->zoomIn(); }));
        QVERIFY(!closedAfter([](Form2& w) { w.look()->actualSize(); }));
        QVERIFY(closedAfter([](Form2& w) { w.move(w.pos() + QPoint(100, 60)); }));
    }

    // Nothing kept: the window opens at the table's own size, centred.
    void aFirstStartOpensAtTheTablesOwnSize()
    {
        h->open();
        QCOMPARE(view()->size(), QSize(707, 526));
        const QPoint off = h->window->frameGeometry().center() - h->window->screen()->availableGeometry().center();
        QVERIFY(off.manhattanLength() <= 8);
    }
};

// A screen large enough for the table at three times its size.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral("{\"screens\":[{\"name\":\"s1\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                              "\"logicalDpi\":96,\"dpr\":1}]}")
                   .arg(kScreen.width())
                   .arg(kScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication app(argc, argv);
    TableScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "table_scale_test.moc"
