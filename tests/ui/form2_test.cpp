/*
 * Drives the main window from outside through the harness h: it triggers menu actions, presses
 * keys and clicks cards, then checks the table model, the recorded message boxes and windows, and
 * the data files. Files that a test prepares must be written before h->open(), because opening
 * reads ini.txt and empties save1.txt and load.txt. Answers to the quit question are queued before
 * the window is asked to close. In the model, gameState goes from 1 to 2 with the first deal, and
 * selState is 1 with nothing selected and 2 while a card is.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_dialogs.h"
#include "form2_case.h"
#include "form2_fixture.h"
#include "table/places.h"
#include "table/slots.h"
#include "ui/table/table_view.h"
#include "ui/windows/form2.h"

using namespace ravo;

using namespace ravo::testing;

class Form2Test : public Form2Case {
    Q_OBJECT

    Form2Harness& t() { return *h; }

private slots:
    // The state right after opening, with no ini.txt, so Russian is the checked language. ig5 and
    // ig2 start disabled and become enabled with the first deal. The F1 of leg1 is part of its
    // caption, after five spaces, and not a shortcut of the action, so its shortcut column is
    // empty.
    void menusAsBuilt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::newRow("ig1") << "ig1" << "Новая игра" << "F2" << true << false;
        QTest::newRow("ig5") << "ig5" << "Расклад заново" << "Ctrl+F2" << false << false;
        QTest::newRow("ig2") << "ig2" << "Запомнить расклад" << "F3" << false << false;
        QTest::newRow("ig3") << "ig3" << "Загрузить расклад" << "F4" << true << false;
        QTest::newRow("ig7") << "ig7" << "Русский" << "Ctrl+R" << true << true;
        QTest::newRow("ig8") << "ig8" << "English" << "Ctrl+E" << true << false;
        QTest::newRow("ig4") << "ig4" << "Сообщения" << "" << true << false;
        QTest::newRow("leg1") << "leg1" << "Как играть?     F1" << "" << true << false;
        QTest::newRow("leg3") << "leg3" << "О программе" << "" << true << false;
        QTest::newRow("vix") << "vix" << "Выход" << "" << true << false;
    }
    void menusAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        h->open();
        QAction* action = h->window->action(name.toUtf8().constData());
        // Stops the test here if no action has that name, before the pointer is used.
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isChecked(), checked);
    }

    void windowComposition()
    {
        h->open();
        QCOMPARE(h->window->windowTitle(), QString("Раво v2.0"));
        // The table is 526 high and the window 545, which leaves 19 pixels for the rest of the
        // window.
        QCOMPARE(h->window->table()->size(), QSize(707, 526));
        // It opens at the table's own size, and may grow from there, not shrink.
        QCOMPARE(h->window->size(), QSize(707, 545));
        QCOMPARE(h->window->minimumSize(), QSize(707, 545));
        QVERIFY(h->window->maximumSize().width() > 707 && h->window->maximumSize().height() > 545);
        QVERIFY(h->window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(h->window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!h->window->windowIcon().isNull());
        // Menu order: Game, Service, then Quit straight on the bar.
        const QList<QAction*> bar = h->window->menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->menu()->objectName(), QString("igra"));
        QCOMPARE(bar[1]->menu()->objectName(), QString("leg"));
        // The third entry on the bar is the quit action itself, so it is checked by its own name
        // and not through a menu.
        QCOMPARE(bar[2]->objectName(), QString("vix"));
        QStringList game;
        for (QAction* a : bar[0]->menu()->actions()) game << a->objectName();
        // actions() returns every entry of the menu, so the line entries are compared too. Their
        // order is line1, line3, line2, not the order of their numbers.
        QCOMPARE(game, (QStringList{"ig1", "ig5", "line1", "ig2", "ig3", "line3", "ig7", "ig8", "line2", "ig4"}));
        QCOMPARE(h->window->model().gameState, 1);
        QCOMPARE(h->window->model().selState, 1);
    }

    // Opening the window empties the two files that belong to one session, save1.txt and load.txt,
    // and must leave the saved layouts in save.txt untouched.
    void startupFiles()
    {
        writeFile(h->file("save1.txt"), "old deal\r\n");
        writeFile(h->file("load.txt"), "old pick\r\n");
        writeFile(h->file("save.txt"), "kept\r\n");
        h->open();
        QCOMPARE(readAll(h->file("save1.txt")), QByteArray());
        QCOMPARE(readAll(h->file("load.txt")), QByteArray());
        QCOMPARE(readAll(h->file("save.txt")), QByteArray("kept\r\n"));
    }

    // Before any deal, an ordinary card always gets the hint to start a new game, even with
    // Messages off. An ace is refused with a different text, and only while Messages is on.
    void beforeTheFirstDealACardAsksForANewGame()
    {
        h->open();
        h->clickCard({2, 7});
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        QCOMPARE(h->dialogs.boxes[0].text, QString("Выберите пункт меню [Новая игра]"));
        QCOMPARE(h->dialogs.boxes[0].title, QString("Раво v2.0"));
        QCOMPARE(h->dialogs.boxes[0].style, BoxStyle::Plain);
        // An ace with nothing selected is silent while Messages is off.
        h->clickCard({1, 1});
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        // Turns Messages on; the same click on the ace now adds the second box.
        h->window->action("ig4")->trigger();
        h->clickCard({1, 1});
        QCOMPARE(h->dialogs.boxes.size(), size_t(2));
        QCOMPARE(h->dialogs.boxes[1].text, QString("Эту карту нельзя выбрать."));
    }

    void newGameDealsAndWritesSave1()
    {
        h->open();
        h->random.script = {};
        // The scripted draws run from 48 down to 1, each once, so the deal and the line written
        // for it are known in advance.
        for (int s = 48; s >= 1; --s) h->random.script.push_back(s);
        QTest::keyClick(h->window.get(), Qt::Key_F2);
        QCOMPARE(h->window->model().gameState, 2);
        QVERIFY(h->window->action("ig2")->isEnabled());
        QVERIFY(h->window->action("ig5")->isEnabled());
        const QByteArray save1 = readAll(h->file("save1.txt"));
        QVERIFY(save1.endsWith("\r\n"));
        const QByteArray line = save1.chopped(2);
        // The numbers 1 to 48 take 9 + 39 * 2 = 87 digits. With 47 commas and a blank before each
        // of the 48 numbers that makes 87 + 47 + 48 = 182 characters, not counting the line end
        // cut off above.
        QCOMPARE(line.size(), 182);
        QCOMPARE(line.count(','), 47);
        QVERIFY(line.startsWith(" 48, 47, "));
        // The first number of the line, 48, is the slot of the hearts 2.
        QCOMPARE(h->window->model().left({1, 2}), zleft1(48));
        QVERIFY(h->dialogs.boxes.empty());
    }

    // Plays single clicks on a known deal and counts the boxes as it goes: one for the blocked 3,
    // one for the wrong ace, one for the empty centre cell. Valid moves add none, so the count
    // stays at three to the end.
    void clicksSelectRefuseAndMove()
    {
        h->open();
        h->deal();
        // Hearts 3 lies at slot 2, next to the 2 (slot 1): not outermost.
        h->clickCard({1, 3});
        QCOMPARE(h->window->model().selState, 1);
        QVERIFY(h->dialogs.boxes.empty());  // Messages off: silent
        // Messages goes on here, so that the same refused click now gives a box.
        h->window->action("ig4")->trigger();
        h->clickCard({1, 3});
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        QCOMPARE(h->dialogs.boxes[0].text, QString("Неправильний ход."));

        h->clickCard({1, 2});
        QCOMPARE(h->window->model().selState, 2);
        QVERIFY(h->window->model().framed(1, 2));
        h->clickCard({2, 1});  // another suit's ace
        QCOMPARE(h->dialogs.boxes.size(), size_t(2));
        // A refused target does not drop the selection, so the card can go straight to its own ace
        // next.
        QCOMPARE(h->window->model().selState, 2);
        h->clickCard({1, 1});
        // The 2 has moved to the ace's pile, and the move has cleared the selection.
        QCOMPARE(h->window->model().left({1, 2}), Twips(4920));
        QCOMPARE(h->window->model().top({1, 2}), Twips(360));
        QCOMPARE(h->window->model().selState, 1);

        // The open centre cell: a wrong step with nothing selected, then it takes a card.
        h->clickPlace(9);
        QCOMPARE(h->dialogs.boxes.size(), size_t(3));
        QCOMPARE(h->dialogs.boxes.back().text, QString("Неправильний ход."));
        // With a card selected, the same click on place 9 that was refused a moment ago is a move.
        h->clickCard({2, 2});
        h->clickPlace(9);
        QCOMPARE(h->window->model().left({2, 2}), Twips(4920));
        QCOMPARE(h->window->model().top({2, 2}), Twips(6360));
        QCOMPARE(h->dialogs.boxes.size(), size_t(3));
    }

    // Plays the whole game suit by suit: the 2 goes on the ace, then each card from 3 to 13 on the
    // one before it, which is 12 moves a suit and 48 in all.
    void aWonGameShowsTheVictoryWindowOnce()
    {
        h->open();
        h->deal();
        for (int r = 1; r <= 4; ++r) {
            h->clickCard({r, 2});
            h->clickCard({r, 1});
            for (int c = 3; c <= 13; ++c) {
                // Checked before every card from the 3 up, lastly before the clubs 13 is picked,
                // so the victory window cannot come before the final move.
                QVERIFY(h->dialogs.windows.empty());
                h->clickCard({r, c});
                h->clickCard({r, c - 1});
            }
        }
        // The list holds every window shown, so a second victory window would fail this as well.
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3"}));
        QVERIFY(h->dialogs.boxes.empty());
    }

    // Only a first line that is exactly "1" gives English; the line end may be missing, but a
    // blank after the digit already means Russian. The present column tells a missing file from an
    // empty one, since both rows carry no bytes.
    void iniDecidesTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("english");
        QTest::newRow("1") << QByteArray("1\r\n") << true << true;
        QTest::newRow("1 without line end") << QByteArray("1") << true << true;
        QTest::newRow("2") << QByteArray("2\r\n") << true << false;
        QTest::newRow("empty line") << QByteArray("\r\n") << true << false;
        QTest::newRow("empty file") << QByteArray() << true << false;
        QTest::newRow("1 and a blank") << QByteArray("1 \r\n") << true << false;
        QTest::newRow("missing") << QByteArray() << false << false;
    }
    void iniDecidesTheLanguage()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, present);
        QFETCH(bool, english);
        if (present) writeFile(h->file("ini.txt"), ini);
        h->open();
        QCOMPARE(h->window->language(), english ? Language::English : Language::Russian);
        QCOMPARE(h->window->action("ig8")->isChecked(), english);
        QCOMPARE(h->window->action("ig7")->isChecked(), !english);
        QCOMPARE(h->window->windowTitle(), QString(english ? "Ravo v2.0" : "Раво v2.0"));
        QCOMPARE(h->window->action("ig2")->text(), QString(english ? "Save discard" : "Запомнить расклад"));
        QCOMPARE(h->window->action("leg1")->text(), QString(english ? "How to play?" : "Как играть?     F1"));
        QCOMPARE(h->window->action("vix")->text(), QString(english ? "Quit" : "Выход"));
        QCOMPARE(h->window->action("ig8")->text(), QString("English"));
        // A missing or odd ini.txt is not worth a message: the window falls back to Russian
        // silently.
        QVERIFY(h->dialogs.boxes.empty());
        // The answer No is there only to make the window ask, so that the language of the question
        // can be checked.
        h->dialogs.answers = {BoxAnswer::No};
        h->window->close();
        QCOMPARE(h->dialogs.boxes.back().text, QString(english ? "Quit ?" : "Выйти из программы ?"));
        QCOMPARE(h->dialogs.boxes.back().style, BoxStyle::YesNoQuestion);
    }

    void quitQuestion_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("vix") << true;
    }
    // The menu entry and the close box must lead to the same question. After No everything stays
    // as it was, the selected card included. After Yes the language is in ini.txt and the two
    // session files are gone, while save.txt remains.
    void quitQuestion()
    {
        QFETCH(bool, byMenu);
        h->open();
        h->deal();
        h->clickCard({1, 2});
        const QByteArray save1 = readAll(h->file("save1.txt"));
        // Asks to close in the way the data row names, so that both halves of the test run the
        // same path.
        auto requestClose = [&] {
            if (byMenu)
                h->window->action("vix")->trigger();
            else
                h->window->close();
        };

        h->dialogs.answers = {BoxAnswer::No};
        requestClose();
        QVERIFY(h->window->isVisible());
        QCOMPARE(h->window->model().selState, 2);
        QCOMPARE(readAll(h->file("save1.txt")), save1);
        // No ini.txt exists up to this point; it is there by the time the window has closed with
        // Yes.
        QVERIFY(!QFile::exists(h->file("ini.txt")));

        // Switching to English between the two attempts makes the second question English and the
        // expected ini.txt "1".
        h->window->action("ig8")->trigger();
        h->dialogs.answers = {BoxAnswer::Yes};
        requestClose();
        QVERIFY(!h->window->isVisible());
        QCOMPARE(h->dialogs.boxes.back().text, QString("Quit ?"));
        QCOMPARE(readAll(h->file("ini.txt")), QByteArray("1\r\n"));
        QVERIFY(!QFile::exists(h->file("save1.txt")));
        QVERIFY(!QFile::exists(h->file("load.txt")));
        QVERIFY(QFile::exists(h->file("save.txt")));
        h->window.reset();
    }

    // With no place to write, the game warns once at the start and stays playable. Dealing,
    // switching the language and moving a card would each be a chance to complain again, and none
    // may do so.
    void anUnwritableDirectoryIsSaidOnceAndTheGameGoesOn()
    {
        // A directory below a plain file cannot be created or written, even by root.
        writeFile(h->file("plain"), "x");
        h->open(h->dir->path() + "/plain/sub");
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        QVERIFY(h->dialogs.boxes[0].text.contains("расклады не будут сохраняться"));
        h->deal();
        h->window->action("ig8")->trigger();
        h->clickCard({1, 2});
        h->clickCard({1, 1});
        QCOMPARE(h->window->model().top({1, 2}), Twips(360));
        // Counted before the window is closed, because the quit question adds a box of its own.
        QCOMPARE(h->dialogs.boxes.size(), size_t(1));
        h->dialogs.answers = {BoxAnswer::Yes};
        h->window->close();
        QVERIFY(!h->window->isVisible());
        h->window.reset();
    }
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
