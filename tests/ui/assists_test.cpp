#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "fake_dialogs.h"
#include "form2_fixture.h"
#include "long_search.h"
#include "solver/hint.h"
#include "solver/kept_verdict.h"
#include "solver/position.h"
#include "solver/search.h"
#include "table/deal_random.h"
#include "ui/assists/assist_settings.h"
#include "ui/assists/assists_controller.h"
#include "ui/table/hint_marks.h"
#include "ui/toolkit/texts.h"

using namespace ravo;
using namespace ravo::testing;

namespace {

// A search can run to its time limit, and a look back several times over,
// on a busy machine.
constexpr int kSearchWait = 30000;

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Everything a player can see of the menu bar: titles, items, keys, states.
QStringList menuBarShape(QMenuBar* bar)
{
    // Flattens the bar into one string per entry, so that two snapshots can be compared whole and
    // a mismatch shows which entry differs. A menu adds a line for its title and then one for each
    // item with its enabled, checkable and checked flags.
    QStringList shape;
    for (QAction* top : bar->actions()) {
        shape << top->objectName() + "|" + top->text() + "|" + top->shortcut().toString();
        if (!top->menu()) continue;
        shape << "menu " + top->menu()->objectName() + "|" + top->menu()->title();
        for (QAction* a : top->menu()->actions())
            shape << QString("  %1|%2|%3|%4|%5|%6")
                         .arg(a->objectName(), a->text(), a->shortcut().toString())
                         .arg(a->isEnabled())
                         .arg(a->isCheckable())
                         .arg(a->isChecked());
    }
    return shape;
}

QStringList shortcutsOf(QAction* action)
{
    // toString gives the portable form of a key, such as Ctrl+Z, so the expected texts do not
    // depend on the platform or its language.
    QStringList keys;
    for (const QKeySequence& k : action->shortcuts()) keys << k.toString();
    return keys;
}

}  // namespace

class AssistsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form2Harness> h;
    // Holds the settings file of this run and is deleted together with the test object.
    QTemporaryDir config;

    // Asked for anew at each use, because a test may quit and open the window again, and a
    // reference kept from before would belong to the earlier window.
    AssistsController& assists() { return *h->window->assists(); }
    // Finds an action by its object name. The callers use the result without a check for null, so
    // a command renamed in the window has to be renamed in these tests too.
    QAction* command(const char* name) { return h->window->findChild<QAction*>(name); }
    const TableModel& model() { return h->window->model(); }

    // Clicks a move as a player does.
    void play(const solver::Move& move)
    {
        // The first click is meant to select the card and the second to send it to a card or a
        // place, so nothing should be selected beforehand.
        h->clickCard(move.first);
        if (move.second.kind == Hit::Kind::Card) h->clickCard(move.second.card);
        else h->clickPlace(move.second.place);
    }
    // Runs in the test's own thread and blocks until it has a verdict. The verdict can also be
    // Undecided when the limits run out, so callers compare it with Won or Lost and do not take
    // one as the absence of the other.
    solver::SolveResult solveNow() { return solver::solve(solver::positionOf(model()), solver::kHintLimits); }

    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(h->window.get(), static_cast<Qt::Key>(k), mods);
    }
    // A key that asks the solver, and its answer.
    void searchedKey(int k, Qt::KeyboardModifiers mods = {})
    {
        // A QVERIFY that fails here leaves only this helper: the test is marked as failed, but its
        // next lines still run. If the key starts no search, the wait ends at once.
        key(k, mods);
        QVERIFY(QTest::qWaitFor([&] { return !assists().searching(); }, kSearchWait));
    }

    // Plays from the deal until a move leaves the table lost; false if the
    // first few tables of this deal offer no such move.
    bool playIntoALostTable(const std::function<void()>& beforeTheLosingMove = {})
    {
        // Follows the solver's winning line for at most six tables and looks at each one for a
        // move that loses. The table before the losing move can therefore still be won, which is
        // why the tests expect to go back by exactly one move.
        for (int depth = 0; depth < 6; ++depth) {
            std::vector<solver::Successor> moves;
            solver::generateMoves(solver::positionOf(model()), moves);
            for (const solver::Successor& s : moves) {
                // Only a proved loss counts; a table the solver could not decide within its limits
                // is passed over.
                if (solver::solve(s.after, solver::kHintLimits).verdict != solver::Verdict::Lost) continue;
                // Runs while the table is still winnable, just before the clicks, so that a test
                // can let time pass at that point.
                if (beforeTheLosingMove) beforeTheLosingMove();
                play(s.move);
                return true;
            }
            // No losing move here, so one step along the winning line and another look. Without a
            // proved win there is no such step to take.
            const solver::SolveResult line = solveNow();
            if (line.verdict != solver::Verdict::Won) return false;
            play(line.moves.front());
        }
        return false;
    }

    // Seeded deals through the window, until one can be lost in a move or few.
    bool dealAndLose(const std::function<void()>& beforeTheLosingMove = {})
    {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            h->deal(slotsOf(seededDeck(seed)));
            if (solveNow().verdict == solver::Verdict::Won && playIntoALostTable(beforeTheLosingMove)) return true;
        }
        return false;
    }

private slots:
    // A configuration of this run's own: the standard paths' test mode would
    // share one file in the home directory with every run on the machine.
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void init()
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "ravo", "ravo");
        settings.remove(kIndicatorKey);
        h = std::make_unique<Form2Harness>();
    }
    void cleanup()
    {
        h->quit();
        h.reset();
    }

    void contextMenuItemsInBothLanguages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Russian") << false
                                 << QStringList{"Отменить ход", "Вернуть ход", "Подсказка",
                                                "Назад, где ещё можно выиграть", "Показать, как выиграть",
                                                "Отправить карты домой", "", "Доигрывать самому",
                                                "Показывать ход карт", "Скорость показа", "", "Расклад без номера",
                                                "", "Статистика игр", "Продолжить прошлую игру", "", "Вид стола", "",
                                                "Показывать, можно ли выиграть"};
        QTest::newRow("English") << true
                                 << QStringList{"Undo move", "Redo move", "Hint", "Back to where it can be won",
                                                "Show me how", "Send cards home", "", "Finish by itself",
                                                "Animate moves", "Demo speed", "", "Deal without a number", "",
                                                "Game statistics", "Continue the last game", "", "Table view", "",
                                                "Show whether it can be won"};
    }
    void contextMenuItemsInBothLanguages()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, captions);
        h->open();
        if (english) h->window->action("ig8")->trigger();
        QStringList shown;
        QStringList keys;
        for (QAction* a : assists().contextMenu()->actions()) {
            shown << a->text();
            keys << shortcutsOf(a).join(" ");
        }
        QCOMPARE(shown, captions);
        QCOMPARE(keys, (QStringList{"Ctrl+Z", "Ctrl+Y Ctrl+Shift+Z", "H", "Ctrl+Shift+Backspace", "D", "A", "", "",
                                    "", "", "", "", "", "Ctrl+T", "Ctrl+L", "", "", "", ""}));
        // The keys shown are the ones that act, and none is a key of the menus.
        for (QAction* a : assists().contextMenu()->actions())
            for (const QKeySequence& k : a->shortcuts())
                for (const char* seed : {"ig1", "ig5", "ig2", "ig3", "ig7", "ig8"})
                    QVERIFY(h->window->action(seed)->shortcut() != k);
    }

    void theContextMenuOpensByRightClickMenuKeyAndShiftF10_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("right click") << 0;
        QTest::newRow("Menu key") << 1;
        QTest::newRow("Shift+F10") << 2;
    }
    void theContextMenuOpensByRightClickMenuKeyAndShiftF10()
    {
        QFETCH(int, way);
        h->open();
        h->deal();
        QMenu* menu = assists().contextMenu();
        QVERIFY(!menu->isVisible());
        if (way == 0) {
            const QPoint at(200, 300);
            // A right click reaches a widget as a context menu event made by the platform. The
            // test makes the event itself, with the position both in the table and on the screen.
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, h->window->table()->mapToGlobal(at));
            QCoreApplication::sendEvent(h->window->table(), &event);
        } else if (way == 1) {
            key(Qt::Key_Menu);
        } else {
            key(Qt::Key_F10, Qt::ShiftModifier);
        }
        // Polled, so the menu may also open a little after the event has been handled.
        QTRY_VERIFY(menu->isVisible());
        // Opened at once on a dealt table: the hint can act, undo cannot yet.
        QVERIFY(command("assistHint")->isEnabled());
        QVERIFY(!command("assistUndo")->isEnabled());
        menu->hide();
    }

    // From the keyboard the menu opens on the ring's target, where the
    // player is looking; before any key, in the middle of the table.
    void theKeyboardOpensTheContextMenuAtTheRing_data()
    {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        // What an X server's Menu key reaches the table as.
        QTest::newRow("keyboard's menu event") << 0 << int(Qt::NoModifier);
    }
    void theKeyboardOpensTheContextMenuAtTheRing()
    {
        QFETCH(int, menuKey);
        QFETCH(int, modifiers);
        h->open();
        h->deal();
        TableView* table = h->window->table();
        QMenu* menu = assists().contextMenu();
        auto opened = [&] {
            if (menuKey != 0) {
                key(menuKey, Qt::KeyboardModifiers(modifiers));
            } else {
                const QPoint middle = table->rect().center();
                QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, table->mapToGlobal(middle));
                QCoreApplication::sendEvent(table, &event);
            }
            if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return QRect();
            const QRect at = menu->geometry();
            menu->hide();
            return at;
        };
        // Where it does not fit on the screen, Qt moves it over.
        const QPoint middle = table->mapToGlobal(table->rect().center());
        const QRect fromTheMiddle = opened();
        QVERIFY(fromTheMiddle.contains(middle));
        QTest::keyClick(table, Qt::Key_Right);  // the ring shows on the first target, top left
        const FocusTarget* target = table->focus().current();
        QVERIFY(target);
        const QPoint ring = table->mapToGlobal(TableFocus::pixelRect(*target).center());
        QVERIFY(ring != table->mapToGlobal(table->rect().center()));
        QVERIFY(opened().topLeft() != fromTheMiddle.topLeft());
        QCOMPARE(opened().topLeft(), ring);
    }

    void commandsAreEnabledOnlyWhenTheyCanAct()
    {
        h->open();
        // The order is undo, redo, hint, back, indicator; the lists below are read that way.
        auto states = [&] {
            return QList<bool>{command("assistUndo")->isEnabled(), command("assistRedo")->isEnabled(),
                               command("assistHint")->isEnabled(), command("assistBack")->isEnabled(),
                               command("assistIndicator")->isEnabled()};
        };
        // Before a deal there is nothing to act on, but the indicator can still be switched.
        QCOMPARE(states(), (QList<bool>{false, false, false, false, true}));
        h->deal();
        QCOMPARE(states(), (QList<bool>{false, false, true, false, true}));
        const solver::SolveResult line = solveNow();
        QCOMPARE(line.verdict, solver::Verdict::Won);
        play(line.moves[0]);
        // Back is enabled although the table can still be won: it depends on there being a move to
        // go back over, not on the solver's verdict.
        QCOMPARE(states(), (QList<bool>{true, false, true, true, true}));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(states(), (QList<bool>{false, true, true, false, true}));
        play(line.moves[0]);
        // Playing a move after an undo takes redo away again, even when it is the same move as the
        // one undone.
        QCOMPARE(states(), (QList<bool>{true, false, true, true, true}));
        // A new deal begins a new history.
        h->deal();
        QCOMPARE(states(), (QList<bool>{false, false, true, false, true}));
    }

    void ctrlZUndoesEveryMoveBackToTheDealAndRedoKeysBringThemBack()
    {
        h->open();
        h->deal();
        const TableModel dealt = model();
        // Kept to show at the end that undo and redo leave the saved deal byte for byte as it was.
        const QByteArray save1 = readAll(h->file("save1.txt"));
        const solver::SolveResult line = solveNow();
        // Six moves are played below and the first card of the seventh is clicked, so at least
        // seven are needed.
        QVERIFY(line.moves.size() > 6);
        std::vector<TableModel> after;
        for (int k = 0; k < 6; ++k) {
            play(line.moves[static_cast<std::size_t>(k)]);
            after.push_back(model());
        }
        // A card left waiting is let go by the undo.
        h->clickCard(line.moves[6].first);
        QCOMPARE(model().selState, kCardSelected);
        // after[k] is the table after k + 1 moves. The first undo, with k = 5, goes from six moves
        // to five and must give after[4]. The models are compared whole, so the waiting selection
        // has to be gone as well.
        for (int k = 5; k >= 1; --k) {
            key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(model(), after[static_cast<std::size_t>(k - 1)]);
        }
        // The sixth undo reaches the deal itself, which has no entry in after.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model(), dealt);
        key(Qt::Key_Z, Qt::ControlModifier);  // nothing left: nothing happens
        QCOMPARE(model(), dealt);
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model(), after[0]);
        // The second key for redo, so both are tried.
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(model(), after[1]);
        QCOMPARE(readAll(h->file("save1.txt")), save1);
        QCOMPARE(h->dialogs.boxes.size(), size_t(0));
    }

    void aRedoThatWinsAgainShowsTheVictoryWindowAgain()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        QCOMPARE(line.verdict, solver::Verdict::Won);
        for (const solver::Move& m : line.moves) play(m);
        // One entry after the whole line has been played: the window came up once, at the end.
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3"}));
        // A won table has no next move to suggest; the undo below makes the hint available again.
        QVERIFY(!command("assistHint")->isEnabled());
        assists().undo();
        QVERIFY(command("assistHint")->isEnabled());
        assists().redo();
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3", "Form3"}));
        QVERIFY(solver::positionOf(model()).won());
    }

    void theHintMarksTheSolversFirstMoveUntilTheNextKeyOrClick()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        // Worked out from the test's own search. The solver has to give the same first move for
        // the same table and limits, or the window's marks could not match.
        const std::vector<QRect> expected = hintMarkRects(model(), line.moves.front());
        QCOMPARE(expected.size(), size_t(2));
        searchedKey(Qt::Key_H);
        QCOMPARE(h->window->table()->hintMarks(), expected);
        QVERIFY(expected[0] != expected[1]);
        // An arrow key that only moves the ring is enough to take the marks away.
        key(Qt::Key_Right);
        QVERIFY(h->window->table()->hintMarks().empty());

        searchedKey(Qt::Key_H);
        QCOMPARE(h->window->table()->hintMarks(), expected);
        // This click also leaves the card selected, which the next hint then has to let go.
        h->clickCard(line.moves.front().first);
        QVERIFY(h->window->table()->hintMarks().empty());
        // A selection made before the hint is let go, so that the first
        // marked click selects the marked card.
        key(Qt::Key_H);
        // Checked straight after the key, with no wait: the selection goes when the hint is asked
        // for, not when its answer arrives.
        QCOMPARE(model().selState, kNothingSelected);
        play(line.moves.front());
        // table(0) in the history is the deal, so table(1) is the table after the first move.
        QCOMPARE(solver::positionOf(model()), solver::positionOf(h->window->assists()->history().table(1)));
    }

    // The search runs off the window's thread: a move made while it runs
    // plays at once, and the answer, for a table no longer there, is dropped.
    void aHintForATableAMoveHasLeftIsNeverShown()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        // Pressed with key and not searchedKey, so that the search is still running when the move
        // is made.
        key(Qt::Key_H);
        QVERIFY(assists().searching());
        play(line.moves.front());
        QCOMPARE(solver::positionOf(model()), solver::positionOf(assists().history().table(1)));
        // The old search must have ended before the marks are checked, or their absence would
        // prove nothing.
        QVERIFY(QTest::qWaitFor([&] { return !assists().searching(); }, kSearchWait));
        QVERIFY(h->window->table()->hintMarks().empty());
        QVERIFY(h->dialogs.boxes.empty());
        // Asked again, it answers for the table as it is now.
        searchedKey(Qt::Key_H);
        const std::vector<QRect> marks = h->window->table()->hintMarks();
        QCOMPARE(marks.size(), size_t(2));
        // The new marks must differ from those of the first move on the dealt table, which an
        // outdated answer would have given.
        QVERIFY(marks != hintMarkRects(assists().history().table(0), line.moves.front()));
    }

    void aLostTableOffersToGoBackAndYesGoesThere_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Russian, yes") << false << true;
        QTest::newRow("English, no") << true << false;
    }
    void aLostTableOffersToGoBackAndYesGoesThere()
    {
        QFETCH(bool, english);
        QFETCH(bool, yes);
        h->open();
        if (english) h->window->action("ig8")->trigger();
        assists().setIndicatorOn(true);
        QVERIFY(dealAndLose());
        // Waits for the indicator's verdict on the lost table, which arrives some time after the
        // losing move.
        QTRY_COMPARE(assists().indicator()->text(),
                     QString(english ? "cannot be won any more" : "выиграть уже нельзя"));
        const TableModel lostTable = model();
        const std::size_t made = assists().history().movesMade();
        // Queued before the key, because the question comes up and is answered while searchedKey
        // is still waiting.
        h->dialogs.answers = {yes ? BoxAnswer::Yes : BoxAnswer::No};
        searchedKey(Qt::Key_H);
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        const FakeDialogs::Box box = h->dialogs.boxes.back();
        QCOMPARE(box.style, BoxStyle::YesNoQuestion);
        QCOMPARE(box.title, QString(english ? "Ravo v2.0" : "Раво v2.0"));
        // One move, since dealAndLose stops straight after the move that lost the game.
        QVERIFY2(box.text.contains(english ? "1 move back" : "1 ход назад"), qPrintable(box.text));
        if (!yes) {
            QCOMPARE(model(), lostTable);
            return;
        }
        // Yes undoes just the losing move, so the table is again the last one that could be won.
        QCOMPARE(assists().history().movesMade(), made - 1);
        QCOMPARE(solveNow().verdict, solver::Verdict::Won);
        QTRY_COMPARE(assists().indicator()->text(), QString("можно выиграть"));
    }

    void backToWhereItCanBeWonGoesWithoutAskingAndSaysWhenThereIsNothingToDo()
    {
        h->open();
        QVERIFY(dealAndLose());
        const std::size_t made = assists().history().movesMade();
        // The command goes back without a question, so unlike the hint it needs no queued answer
        // and shows no box.
        searchedKey(Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h->dialogs.boxes.size(), size_t(0));
        QCOMPARE(assists().history().movesMade(), made - 1);
        QCOMPARE(solveNow().verdict, solver::Verdict::Won);
        // Already winnable: nothing to undo, and the player is told so.
        play(solveNow().moves.front());
        searchedKey(Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        // One move undone and one played bring the count back to made, and the command must leave
        // it there.
        QCOMPARE(assists().history().movesMade(), made);
        QCOMPARE(h->lastBox(), QString("Из этой позиции ещё можно выиграть."));
        QCOMPARE(h->dialogs.boxes.back().style, BoxStyle::Plain);
    }

    void aDealLostFromItsStartIsSaidToBeSoWithNoOfferToGoBack()
    {
        h->open();
        h->window->action("ig8")->trigger();
        std::uint64_t seed = 1;
        for (; seed <= 200; ++seed)
            if (solver::solve(solver::positionOfDeck(seededDeck(seed)), solver::kHintLimits).verdict ==
                solver::Verdict::Lost)
                break;
        QVERIFY(seed <= 200);
        h->deal(slotsOf(seededDeck(seed)));
        const TableModel dealt = model();
        searchedKey(Qt::Key_H);
        QCOMPARE(h->lastBox(), QString("This deal cannot be won, not even from its start."));
        QCOMPARE(h->dialogs.boxes.back().style, BoxStyle::Plain);
        QVERIFY(h->window->table()->hintMarks().empty());
        QCOMPARE(model(), dealt);
    }

    void theIndicatorIsOffByDefaultAndItsSwitchIsRemembered()
    {
        h->open();
        QLabel* mark = assists().indicator();
        QCOMPARE(h->window->menuBar()->cornerWidget(Qt::TopRightCorner), mark);
        QVERIFY(!mark->isVisible());
        QVERIFY(!command("assistIndicator")->isChecked());
        // The indicator sits in the corner of the menu bar, and showing it must not change the
        // size of the window or the table.
        const QSize windowSize = h->window->size();
        h->deal();
        command("assistIndicator")->trigger();
        // The label shows at once, while its text has to wait for the solver and is polled for.
        QVERIFY(mark->isVisible());
        QTRY_COMPARE(mark->text(), QString("можно выиграть"));
        QCOMPARE(mark->accessibleName(), QString("Можно ли выиграть: можно выиграть"));
        QVERIFY(mark->toolTip().contains("перебирает все ходы"));
        QCOMPARE(h->window->size(), windowSize);
        QCOMPARE(h->window->table()->size(), QSize(707, 526));
        h->window->action("ig8")->trigger();
        // Compared without waiting: a change of language rewords the answer already there and
        // needs no new search.
        QCOMPARE(mark->text(), QString("can be won"));
        QCOMPARE(mark->accessibleName(), QString("Can I still win: can be won"));
        QVERIFY(mark->toolTip().contains("every move"));

        // The choice outlives the window, and ini.txt keeps its one line.
        h->quit();
        // The indicator's choice is kept in QSettings, so this file must not gain a line for it.
        QCOMPARE(readAll(h->file("ini.txt")), QByteArray("1\r\n"));
        h->open();
        QVERIFY(command("assistIndicator")->isChecked());
        QVERIFY(assists().indicator()->isVisible());
        QCOMPARE(assists().indicator()->text(), QString());  // no deal yet: nothing to judge
        command("assistIndicator")->trigger();
        QVERIFY(!assists().indicator()->isVisible());
        h->quit();
        // A third opening shows that switching off is remembered just as switching on was.
        h->open();
        QVERIFY(!command("assistIndicator")->isChecked());
    }

    // A start reads the switch and writes nothing: the file stays the one
    // written by hand, comment and all, not a copy the toolkit made anew.
    void aStartWithTheIndicatorOnLeavesTheSettingsFileAlone()
    {
        const QString path = config.filePath("ravo/ravo.conf");
        QVERIFY(QDir().mkpath(config.filePath("ravo")));
        const QByteArray written = "; the player's own\n[assists]\ncanIStillWin=true\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(written), qint64(written.size()));
        }
        const QFileInfo before(path);
        const ino_t inodeBefore = inodeOf(path);
        h->open();
        QVERIFY(command("assistIndicator")->isChecked());
        QVERIFY(assists().indicator()->isVisible());
        h->quit();
        QCOMPARE(readAll(path), written);
        const QFileInfo after(path);
        QCOMPARE(after.fileTime(QFileDevice::FileModificationTime), before.fileTime(QFileDevice::FileModificationTime));
        QCOMPARE(inodeOf(path), inodeBefore);
    }

    void theIndicatorNeverShowsAnAnswerForAnEarlierTable()
    {
        h->open();
        h->deal();
        assists().setIndicatorOn(true);
        const solver::SolveResult line = solveNow();
        // Moves faster than answers come back: whatever the mark shows at
        // each moment is either "deciding" or the answer for that table.
        for (std::size_t k = 0; k < 10 && k < line.moves.size(); ++k) {
            play(line.moves[k]);
            // No wait here: the old answer has to be gone by the time the clicks of the move have
            // been handled.
            QCOMPARE(assists().indicator()->text(), QString("решаю…"));
        }
        // The moves came from the winning line, so the last table can still be won.
        QTRY_COMPARE(assists().indicator()->text(), QString("можно выиграть"));

        // The answer for a winnable table is already on its way when the
        // move that loses the game is made: it must not be shown for the new table.
        QVERIFY(dealAndLose([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }));
        // Looks at the text after each round of events, so that a wrong answer shown for a moment
        // is caught. The pauses add up to at most 50 times 5 ms, a quarter of a second; the wait
        // after the loop covers a slower search.
        for (int k = 0; k < 50 && assists().indicator()->text() == QString("решаю…"); ++k) {
            QCoreApplication::processEvents();
            QVERIFY(assists().indicator()->text() != QString("можно выиграть"));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QTRY_COMPARE(assists().indicator()->text(), QString("выиграть уже нельзя"));
    }

    // What the mark found for a table it shows again at once when an undo,
    // a redo or its switch brings the table back: no search, no "deciding".
    void theMarkKnowsAtOnceWhatItFoundBeforeAnUndoOrRedo()
    {
        h->open();
        assists().setIndicatorOn(true);
        QVERIFY(dealAndLose());
        QLabel* mark = assists().indicator();
        const QString lost("выиграть уже нельзя"), canWin("можно выиграть");
        QTRY_COMPARE(mark->text(), lost);
        assists().undo();
        QTRY_COMPARE(mark->text(), canWin);
        // From here on nothing lets an answer in: what shows is known.
        assists().redo();
        QCOMPARE(mark->text(), lost);
        assists().undo();
        QCOMPARE(mark->text(), canWin);
        assists().setIndicatorOn(false);
        assists().setIndicatorOn(true);
        QCOMPARE(mark->text(), canWin);
        // A move the history has not seen is searched anew.
        play(solveNow().moves.front());
        QCOMPARE(mark->text(), QString("решаю…"));
        QTRY_COMPARE(mark->text(), canWin);
    }

    // The mark's winning line stays with its table, for the hint to name.
    void theMarksWinningLineIsKeptWithItsTable()
    {
        h->open();
        assists().setIndicatorOn(true);
        h->deal();
        QTRY_COMPARE(assists().indicator()->text(), QString("можно выиграть"));
        const solver::SolveResult line = solveNow();
        QCOMPARE(solver::keptLineAt(assists().history(), 0), line.moves);
        searchedKey(Qt::Key_H);
        QCOMPARE(h->window->table()->hintMarks(), hintMarkRects(model(), line.moves.front()));
    }

    // A search that would run on for seconds is stopped when the window
    // closes: the close does not wait for it.
    void closingTheWindowStopsALongSearch_data()
    {
        QTest::addColumn<bool>("hint");
        QTest::newRow("a hint") << true;
        QTest::newRow("the mark") << false;
    }
    void closingTheWindowStopsALongSearch()
    {
        QFETCH(bool, hint);
        h->open();
        h->deal(longSearchSlots());
        for (const solver::Move& move : longSearchMoves()) play(move);
        QCOMPARE(solver::positionOf(model()), solver::positionOf(longSearchTable()));
        if (hint) key(Qt::Key_H);
        else assists().setIndicatorOn(true);
        QTest::qWait(100);
        if (hint) QVERIFY(assists().searching());
        else QCOMPARE(assists().indicator()->text(), QString("решаю…"));
        QElapsedTimer closing;
        closing.start();
        h->quit();
        // The search alone would take the hint's limit, seconds.
        QVERIFY2(closing.elapsed() < 500, qPrintable(QString::number(closing.elapsed()) + " ms"));
    }

    // The help names every command by its caption and its keys.
    void theHelpInBothLanguagesDescribesTheCommands_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << ":/help/ravo.html" << false;
        QTest::newRow("English") << ":/help/ravoe.html" << true;
    }
    void theHelpInBothLanguagesDescribesTheCommands()
    {
        QFETCH(QString, file);
        QFETCH(bool, english);
        h->open();
        if (english) h->window->action("ig8")->trigger();
        QFile help(file);
        QVERIFY(help.open(QIODevice::ReadOnly));
        // The page is searched as raw HTML, so a caption split by a tag or holding an escaped
        // character would not be found.
        const QString text = QString::fromUtf8(help.readAll());
        for (QAction* a : assists().contextMenu()->actions()) {
            if (a->isSeparator()) continue;
            QVERIFY2(text.contains(a->text()), qPrintable(a->text()));
            for (const QKeySequence& k : a->shortcuts())
                QVERIFY2(text.contains(k.toString()), qPrintable(k.toString()));
        }
        // These texts belong to the indicator and not to a menu item, so the loop above does not
        // reach them.
        for (TextId id : {TextId::IndicatorCanBeWon, TextId::IndicatorCannotBeWon, TextId::IndicatorDeciding})
            QVERIFY(text.contains(uiText(id, english ? Language::English : Language::Russian)));
        // Opens the menu itself and is not a shortcut of a command in it, so it is looked for
        // separately.
        QVERIFY(text.contains("Shift+F10"));
    }

    void theSeedMenusStayAsTheyAreWhateverTheAssistsDo()
    {
        h->open();
        h->deal();
        const QStringList russian = menuBarShape(h->window->menuBar());
        QCOMPARE(russian.size(), 18);  // 3 bar entries, 2 menu titles, 10 + 3 items
        // From here on each of the aids is used once, so that a change to the menu bar by one of
        // them would show in the comparison below.
        assists().setIndicatorOn(true);
        const solver::SolveResult line = solveNow();
        play(line.moves[0]);
        play(line.moves[1]);
        searchedKey(Qt::Key_H);
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Y, Qt::ControlModifier);
        assists().openContextMenu(QPoint(10, 10));
        assists().contextMenu()->hide();
        QCOMPARE(menuBarShape(h->window->menuBar()), russian);
        // The English captions as the language command sets them, also untouched.
        h->window->action("ig8")->trigger();
        // Taken after the change of language, which alters the captions; the undo and the switch
        // below must leave this second snapshot as it is.
        const QStringList english = menuBarShape(h->window->menuBar());
        key(Qt::Key_Z, Qt::ControlModifier);
        assists().setIndicatorOn(false);
        QCOMPARE(menuBarShape(h->window->menuBar()), english);
    }
};

QTEST_MAIN(AssistsTest)
#include "assists_test.moc"
