/*
 * Drives the main window's menu commands by shortcut and by action, then checks the table model,
 * the recorded boxes and windows, and the bytes of ini.txt and save.txt. Each test starts from an
 * empty directory and opens the window itself, so it begins in Russian with no saved deal. Deals
 * come from a scripted order, which lets a test name the card to click and tell one layout from
 * another. Whatever a box or window is to answer has to be queued before the command is triggered,
 * because the fake dialogs use up the queue while the command runs.
 */
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "form2_case.h"
#include "form2_fixture.h"
#include "table/slots.h"
#include "ui/windows/form5.h"

using namespace ravo;
using namespace ravo::testing;

class Form2CommandsTest : public Form2Case {
    Q_OBJECT

private slots:
    void languageCommandsSetEveryCaptionAndStoreAtOnce()
    {
        h->open();
        h->deal();
        h->clickCard({1, 2});
        // A copy, to hold the state from before; after, further down, is a reference to the live
        // model.
        const TableModel before = h->window->model();

        // Shortcuts work only in the active window, which is what open() waits for.
        QTest::keyClick(h->window.get(), Qt::Key_E, Qt::ControlModifier);
        const std::vector<std::pair<const char*, const char*>> english{
            {"ig1", "New game"},     {"ig5", "Discard anew"}, {"ig2", "Save discard"}, {"ig3", "Load discard"},
            {"ig7", "Russian"},      {"ig8", "English"},      {"ig4", "Messages"},     {"leg1", "How to play?"},
            {"leg3", "About..."},    {"vix", "Quit"},
        };
        for (auto [name, caption] : english) QCOMPARE(h->window->action(name)->text(), QString(caption));
        QCOMPARE(h->window->windowTitle(), QString("Ravo v2.0"));
        QVERIFY(h->window->action("ig8")->isChecked());
        QVERIFY(!h->window->action("ig7")->isChecked());
        // Read while the window is still open: the choice is stored by the command, not on
        // quitting.
        QCOMPARE(readAll(h->file("ini.txt")), QByteArray("1\r\n"));

        QTest::keyClick(h->window.get(), Qt::Key_R, Qt::ControlModifier);
        const std::vector<std::pair<const char*, const char*>> russian{
            {"ig1", "Новая игра"},    {"ig5", "Расклад заново"}, {"ig2", "Сохранить расклад"},
            {"ig3", "Загрузить расклад"}, {"ig7", "Русский"},    {"ig8", "English"},
            {"ig4", "Сообщения"},     {"leg1", "Как играть?"},   {"leg3", "О программе"},
            {"vix", "Выход"},
        };
        for (auto [name, caption] : russian) QCOMPARE(h->window->action(name)->text(), QString(caption));
        QCOMPARE(h->window->windowTitle(), QString("Раво v2.0"));
        QCOMPARE(readAll(h->file("ini.txt")), QByteArray("2\r\n"));

        // Cards, selection, game state and enabled items are untouched.
        const TableModel& after = h->window->model();
        QCOMPARE(after.cardLeft, before.cardLeft);
        QCOMPARE(after.selState, before.selState);
        QCOMPARE(after.selCard, before.selCard);
        QVERIFY(after.framed(1, 2));
        QCOMPARE(after.gameState, 2);
        QVERIFY(h->window->action("ig2")->isEnabled());
        QVERIFY(h->dialogs.boxes.empty());
    }

    void messagesFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("wrongStep");
        QTest::addColumn<QString>("noSelect");
        QTest::addColumn<QString>("title");
        QTest::newRow("russian") << false << "Неправильний ход." << "Эту карту нельзя выбрать." << "Раво v2.0";
        QTest::newRow("english") << true << "Wrong step." << "This card cannot be selected." << "Ravo v2.0";
    }
    void messagesFollowTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, wrongStep);
        QFETCH(QString, noSelect);
        QFETCH(QString, title);
        h->open();
        h->window->action(english ? "ig8" : "ig7")->trigger();
        h->deal();
        h->clickCard({1, 3});  // not outermost: refused, silently while Messages is off
        QVERIFY(h->dialogs.boxes.empty());
        h->window->action("ig4")->trigger();
        QVERIFY(h->window->messagesOn());
        // With Messages on, the same refused click now gives a box, and a click on {2, 1} gives
        // the other text.
        h->clickCard({1, 3});
        QCOMPARE(h->lastBox(), wrongStep);
        QCOMPARE(h->dialogs.boxes.back().title, title);
        QCOMPARE(h->dialogs.boxes.back().language, english ? Language::English : Language::Russian);
        h->clickCard({2, 1});
        QCOMPARE(h->lastBox(), noSelect);
        h->window->action("ig4")->trigger();
        QVERIFY(!h->window->messagesOn());
        h->clickCard({2, 1});
        // One box for each of the two clicks made with Messages on; the last click added none.
        QCOMPARE(h->dialogs.boxes.size(), size_t(2));
        // The switch is never stored.
        QCOMPARE(readAll(h->file("ini.txt")), QByteArray(english ? "1\r\n" : "2\r\n"));
    }

    void helpOpensTheFileOfTheLanguageAtItsTopic()
    {
        h->open();
        // F1 and the menu item open the same topic, 1010; only the file differs by language.
        QTest::keyClick(h->window.get(), Qt::Key_F1);
        h->window->action("ig8")->trigger();
        h->window->action("leg1")->trigger();
        QCOMPARE(h->dialogs.helps.size(), size_t(2));
        QCOMPARE(h->dialogs.helps[0].file, QString("ravo.HLP"));
        QCOMPARE(h->dialogs.helps[0].context, 1010);
        QCOMPARE(h->dialogs.helps[1].file, QString("ravoe.HLP"));
        QCOMPARE(h->dialogs.helps[1].context, 1010);
    }

    void aboutShowsTheWindowOfTheLanguage()
    {
        h->open();
        h->window->action("leg3")->trigger();
        h->window->action("ig8")->trigger();
        h->window->action("leg3")->trigger();
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3", "Form4"}));
        QCOMPARE(h->dialogs.titles, (std::vector<QString>{"Раво v2.0 - О программе", "Ravo v2.0 - About Ravo"}));
    }

    void saveWritesOneLineAsTyped_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("russian name") << false << "Утро, туз" << "Расклад сохранен";
        // Blanks count as a name; only an empty answer is a cancel. The row above has a comma in
        // its name, which is written as it stands although commas also separate the numbers.
        QTest::newRow("blanks only") << false << "   " << "Расклад сохранен";
        QTest::newRow("cancel") << false << "" << "Вы не ввели название расклада";
        QTest::newRow("english") << true << "first" << "Save OK";
        QTest::newRow("english cancel") << true << "" << "ERROR: name";
    }
    void saveWritesOneLineAsTyped()
    {
        QFETCH(bool, english);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        h->open();
        if (english) h->window->action("ig8")->trigger();
        h->deal();
        h->dialogs.typed = {typed};
        QTest::keyClick(h->window.get(), Qt::Key_F3);
        QCOMPARE(h->dialogs.inputs.size(), size_t(1));
        QCOMPARE(h->dialogs.inputs[0].text, QString(english ? "Name" : "Введите название расклада"));
        QCOMPARE(h->dialogs.inputs[0].title, QString(english ? "Ravo v2.0" : "Раво v2.0"));
        QCOMPARE(h->lastBox(), answer);
        // After a cancel the file has to exist and be empty, since readAll() gives a marker text
        // for a file it cannot open. Otherwise it holds one line: the deal, the name as typed, a
        // closing comma and blank, then CR LF.
        const QByteArray expected =
            typed.isEmpty() ? QByteArray()
                            : QByteArray::fromStdString(h->window->model().dealText) + ", " + typed.toUtf8() + ", \r\n";
        QCOMPARE(readAll(h->file("save.txt")), expected);
    }

    void loadLaysOutTheChosenDealAndPutsItInPlay()
    {
        // A first run saves a deal; a second one loads it before any New game.
        h->open();
        // The deal is not the harness's default one, so finding it after the load shows that it
        // came from save.txt.
        h->deal(otherSlots());
        h->dialogs.typed = {"twice"};
        h->window->action("ig2")->trigger();
        h->quit();

        h->open();
        QCOMPARE(h->window->model().gameState, 1);
        // Command1 puts the saved deal on show and Command4 hands it back to the main window.
        h->dialogs.windowScripts.push_back([](QDialog& d) {
            press(d, "Command1");
            press(d, "Command4");
        });
        QTest::keyClick(h->window.get(), Qt::Key_F4);
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form5"}));
        QVERIFY(tableShowsDeal(h->window->model(), otherSlots()));
        QCOMPARE(h->window->model().gameState, 2);
        QVERIFY(h->window->action("ig2")->isEnabled());
        QVERIFY(h->window->action("ig5")->isEnabled());

        // Discard anew replays the loaded deal, not a random one.
        h->clickCard({1, 3});
        // The move has to succeed, or the replay would have nothing to undo: {1, 3} can be played
        // in this deal, though it is refused in the suit-by-suit one. A top of 6360 twips shows
        // that it reached place 9.
        h->clickPlace(9);
        QCOMPARE(h->window->model().top({1, 3}), Twips(6360));
        h->window->action("ig5")->trigger();
        QVERIFY(tableShowsDeal(h->window->model(), otherSlots()));
    }

    void loadHandsBackOnlyWhatIsOnShow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("laidOut");
        // Quitting drops the deal on show, whereas the close box takes it; closed before anything
        // is shown, the window has nothing to hand back.
        QTest::newRow("quit after showing") << "quit" << false;
        QTest::newRow("close box while showing") << "close" << true;
        QTest::newRow("close box before showing") << "closeFirst" << false;
    }
    void loadHandsBackOnlyWhatIsOnShow()
    {
        QFETCH(QString, how);
        QFETCH(bool, laidOut);
        h->open();
        h->deal(otherSlots());
        h->dialogs.typed = {"saved"};
        h->window->action("ig2")->trigger();
        h->deal();
        // An earlier opening chose the layout: a later one closed before
        // showing anything must not hand it back again.
        h->dialogs.windowScripts.push_back([](QDialog& d) {
            press(d, "Command1");
            press(d, "Command4");
        });
        h->window->action("ig3")->trigger();
        QVERIFY(tableShowsDeal(h->window->model(), otherSlots()));
        h->window->action("ig5")->trigger();
        // Puts the suit-by-suit deal back, so that the second opening starts from a table that
        // differs from the saved deal.
        h->deal();

        h->dialogs.windowScripts.push_back([how](QDialog& d) {
            if (how != "closeFirst") press(d, "Command1");
            if (how == "quit") press(d, "Command5");
            else d.close();
        });
        h->window->action("ig3")->trigger();
        // The table has to show exactly one of the two deals: the loaded one, or the one dealt
        // before the opening, left as it was.
        QCOMPARE(tableShowsDeal(h->window->model(), otherSlots()), laidOut);
        QCOMPARE(tableShowsDeal(h->window->model(), suitBySuitSlots()), !laidOut);
    }

    void aDamagedLayoutIsRefusedAndChangesNothing()
    {
        h->open();
        h->deal();
        // 48 numbers, but slot 7 twice.
        std::string deal = h->window->model().dealText;
        // Puts 7 in place of the first number and keeps the other 47. One of them is 7 already, as
        // long as the first card is not itself on slot 7; if it were, the line would stay a valid
        // deal.
        const std::string broken = " 7" + deal.substr(deal.find(','));
        writeFile(h->file("save.txt"), QByteArray::fromStdString(broken) + ", broken, \r\n");
        const TableModel before = h->window->model();
        h->dialogs.windowScripts.push_back([](QDialog& d) {
            press(d, "Command1");
            press(d, "Command4");
        });
        h->window->action("ig3")->trigger();
        QVERIFY(h->lastBox().contains("одно место отдано двум картам"));
        // Positions, deck and the stored deal text are compared, so a load that stopped halfway
        // would show.
        QCOMPARE(h->window->model().cardLeft, before.cardLeft);
        QCOMPARE(h->window->model().deck, before.deck);
        QCOMPARE(h->window->model().dealText, before.dealText);
    }
};

QTEST_MAIN(Form2CommandsTest)
#include "form2_commands_test.moc"
