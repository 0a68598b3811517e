#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <functional>
#include <vector>

#include "form2_case.h"
#include "table_play_fixture.h"
#include "ui/access/window_accessible.h"
#include "ui/assists/assists_controller.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// A search can run to its time limit on a busy machine.
constexpr int kSearchWait = 30000;

}  // namespace

// The offscreen platform has no bridge to a reader, so no event leaves the
// program here: these tests hold what a reader finds in the tree and what
// each outcome puts in the window's notification. The real reader hearing
// those notifications is e2e.orca_speech.
class WindowAccessibleTest : public OpenForm2Case {
    Q_OBJECT

    TableView* view() { return h->window->table(); }
    void click(const Hit& hit) { QTest::mouseClick(view(), Qt::LeftButton, {}, pointOf(h->window->model(), hit)); }
    QAccessibleInterface* statusBar(QWidget* window)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        for (int k = 0; k < iface->childCount(); ++k)
            if (iface->child(k)->role() == QAccessible::StatusBar) return iface->child(k);
        return nullptr;
    }
    // Runs `act` and checks that it made exactly one announcement, `words`.
    void saysOnce(const std::function<void()>& act, const QString& words)
    {
        const int before = announcementCount(view());
        act();
        QCOMPARE(announcementCount(view()), before + 1);
        QCOMPARE(lastAnnouncement(view()), words);
    }

private slots:
    void init()
    {
        OpenForm2Case::init();
        // As a reader does first: it asks for the table.
        QVERIFY(QAccessible::queryAccessibleInterface(view()));
    }

    // Every outcome is one announcement, in the language of the moment,
    // the same words twice included; the notification that carries it lies
    // in the window's status bar, where a reader speaks it as it shows.
    void everyOutcomeIsAnnouncedOnce()
    {
        saysOnce([&] { h->deal(); }, "Новый расклад, 52 карты");
        saysOnce([&] { click(card(3, 1)); }, "Эту карту нельзя выбрать.");
        saysOnce([&] { click(card(3, 1)); }, "Эту карту нельзя выбрать.");
        saysOnce([&] { click(card(1, 3)); }, "Неправильний ход.");
        saysOnce([&] { click(card(1, 2)); }, "выбрана карта: двойка червей");
        saysOnce([&] { click(card(1, 1)); }, "2 червей на своего туза");
        saysOnce([&] { QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier); }, "Ход отменён: 2 червей на своего туза");
        saysOnce([&] { QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier); }, "Ход возвращён: 2 червей на своего туза");
        saysOnce([&] { QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier); }, "Возвращать нечего");
        h->window->action("ig8")->trigger();
        saysOnce([&] { h->window->action("ig5")->trigger(); }, "The deal laid out anew, 52 cards");
        saysOnce([&] { click(card(1, 2)); }, "2 of hearts selected");
        saysOnce([&] { click(card(1, 2)); }, "2 of hearts put back");

        QAccessibleInterface* bar = statusBar(h->window.get());
        QVERIFY(bar);
        QCOMPARE(bar->parent(), QAccessible::queryAccessibleInterface(h->window.get()));
        QAccessibleInterface* notification = bar->child(bar->childCount() - 1);
        QVERIFY(!notification->state().invisible);
        // An older one keeps its own words for a reader still catching up.
        QVERIFY(bar->child(bar->childCount() - 2)->state().invisible);
        QCOMPARE(bar->child(bar->childCount() - 2)->text(QAccessible::Name), QString("2 of hearts selected"));
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->parent(), bar);
        QCOMPARE(notification->text(QAccessible::Name), QString("2 of hearts put back"));
        QCOMPARE(bar->indexOfChild(notification), bar->childCount() - 1);
    }

    // The mark lies in the status bar with its current text; a verdict is
    // said when it differs from the last one said, not after every move.
    void theMarkIsInTheStatusBarAndANewVerdictIsSaid()
    {
        h->deal();
        h->window->assists()->setIndicatorOn(true);
        const QString winnable("Можно ли выиграть: можно выиграть");
        QVERIFY(QTest::qWaitFor([&] { return lastAnnouncement(view()) == winnable; }, kSearchWait));
        QAccessibleInterface* bar = statusBar(h->window.get());
        QVERIFY(bar);
        QAccessibleInterface* mark = bar->child(0);
        QCOMPARE(mark->object(), h->window->assists()->indicator());
        QCOMPARE(mark->text(QAccessible::Name), winnable);
        QCOMPARE(mark->parent(), bar);
        const int told = announcementCount(view());
        click(card(1, 2));
        click(card(1, 1));
        QVERIFY(QTest::qWaitFor([&] { return h->window->assists()->indicator()->text() == "можно выиграть"; },
                                kSearchWait));
        QTest::qWait(50);
        // The move's words only: the verdict stayed.
        QCOMPARE(announcementCount(view()), told + 2);
        QCOMPARE(lastAnnouncement(view()), QString("2 червей на своего туза"));
        h->window->action("ig8")->trigger();
        QCOMPARE(lastAnnouncement(view()), QString("Can I still win: can be won"));
        QCOMPARE(mark->text(QAccessible::Name), QString("Can I still win: can be won"));
    }

    // The load dialog starts on Next, says each name it shows in its own
    // status bar, and a layout laid out from it is told with its name.
    void theLoadDialogSaysItsNamesAndTheLoadedLayoutIsTold()
    {
        h->deal();
        const QByteArray deal = QByteArray::fromStdString(h->window->model().dealText);
        writeFile(h->file("save.txt"), deal + ", Первый, \r\n" + deal + ", Второй, \r\n");
        QString firstFocus;
        QStringList names;
        QAccessible::Role holder = QAccessible::NoRole;
        h->dialogs.windowScripts.push_back([&](QDialog& d) {
            firstFocus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
            auto next = [&](const char* button) {
                const int before = announcementCount(&d);
                if (button)
                    press(d, button);
                else
                    QTest::keyClick(d.focusWidget(), Qt::Key_Space);  // the first key acts
                if (announcementCount(&d) == before + 1) names << lastAnnouncement(&d);
            };
            next(nullptr);
            next("Command1");
            next("Command2");
            if (QAccessibleInterface* bar = statusBar(&d)) holder = bar->parent()->role();
            press(d, "Command4");
        });
        h->window->action("ig3")->trigger();
        QCOMPARE(firstFocus, QString("Command1"));
        QCOMPARE(names, (QStringList{"Первый", "Второй", "Первый"}));
        QCOMPARE(holder, QAccessible::Dialog);
        QCOMPARE(lastAnnouncement(view()), QString("Загружен расклад «Первый», 52 карты"));
    }
};

QTEST_MAIN(WindowAccessibleTest)
#include "window_accessible_test.moc"
