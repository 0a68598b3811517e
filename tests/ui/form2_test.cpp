#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_dialogs.h"
#include "table/places.h"
#include "table/slots.h"
#include "ui/form2.h"
#include "ui/table_view.h"

using namespace ravo;

namespace {

// Deals the slots in order, or any script of slots.
class SlotScript : public RandomSource {
public:
    std::vector<int> script;
    std::size_t next = 0;
    void seedFromClock() override {}
    double uniform() override
    {
        if (script.empty()) return 0.5;
        const int slot = script[next++ % script.size()];
        return (slot - 0.5) / 48.0;
    }
};

// The suit-by-suit deal that plays out to the end (see the core victory test).
std::vector<int> suitBySuitSlots()
{
    std::vector<int> order;
    for (int r = 1; r <= 4; ++r) {
        for (int c = 2; c <= 6; ++c) order.push_back(10 * (r - 1) + (c - 1));
        for (int c = 7; c <= 11; ++c) order.push_back(10 * (r - 1) + 10 - (c - 7));
        order.push_back(40 + r);
        order.push_back(49 - r);
    }
    return order;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class Form2Test : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    testing::FakeDialogs dialogs;
    SlotScript random;
    std::unique_ptr<Form2> window;

    QString file(const char* name) const { return dir->filePath(name); }

    void open()
    {
        window = std::make_unique<Form2>(dialogs, random, dir->path().toStdString());
        window->showCentred();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void click(int leftTwips, int topTwips)
    {
        QTest::mouseClick(window->table(), Qt::LeftButton, {}, TableView::pixelOf(leftTwips, topTwips));
    }
    void clickCard(CardId card) { click(window->model().left(card), window->model().top(card)); }
    void clickPlace(int number) { click(placeNumber(number).left, placeNumber(number).top); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        dialogs = {};
        random.script.clear();
        random.next = 0;
    }
    void cleanup()
    {
        if (window) {
            dialogs.answers = {BoxAnswer::Yes};
            window->close();
        }
        window.reset();
    }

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
        open();
        QAction* action = window->action(name.toUtf8().constData());
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isChecked(), checked);
    }

    void windowComposition()
    {
        open();
        QCOMPARE(window->windowTitle(), QString("Раво v2.0"));
        QCOMPARE(window->table()->size(), QSize(707, 526));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!window->windowIcon().isNull());
        // Menu order: Game, Service, then Quit straight on the bar.
        const QList<QAction*> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->menu()->objectName(), QString("igra"));
        QCOMPARE(bar[1]->menu()->objectName(), QString("leg"));
        QCOMPARE(bar[2]->objectName(), QString("vix"));
        QStringList game;
        for (QAction* a : bar[0]->menu()->actions()) game << a->objectName();
        QCOMPARE(game, (QStringList{"ig1", "ig5", "line1", "ig2", "ig3", "line3", "ig7", "ig8", "line2", "ig4"}));
        QCOMPARE(window->model().gameState, 1);
        QCOMPARE(window->model().selState, 1);
    }

    void startupFiles()
    {
        writeFile(file("save1.txt"), "old deal\r\n");
        writeFile(file("load.txt"), "old pick\r\n");
        writeFile(file("save.txt"), "kept\r\n");
        open();
        QCOMPARE(readAll(file("save1.txt")), QByteArray());
        QCOMPARE(readAll(file("load.txt")), QByteArray());
        QCOMPARE(readAll(file("save.txt")), QByteArray("kept\r\n"));
    }

    void beforeTheFirstDealACardAsksForANewGame()
    {
        open();
        clickCard({2, 7});
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QCOMPARE(dialogs.boxes[0].text, QString("Выберите пункт меню [Новая игра]"));
        QCOMPARE(dialogs.boxes[0].title, QString("Раво v2.0"));
        QCOMPARE(dialogs.boxes[0].style, BoxStyle::Plain);
        // An ace with nothing selected is silent while Messages is off.
        clickCard({1, 1});
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        window->action("ig4")->trigger();
        clickCard({1, 1});
        QCOMPARE(dialogs.boxes.size(), size_t(2));
        QCOMPARE(dialogs.boxes[1].text, QString("Эту карту нельзя выбрать."));
    }

    void newGameDealsAndWritesSave1()
    {
        open();
        random.script = {};
        for (int s = 48; s >= 1; --s) random.script.push_back(s);
        QTest::keyClick(window.get(), Qt::Key_F2);
        QCOMPARE(window->model().gameState, 2);
        QVERIFY(window->action("ig2")->isEnabled());
        QVERIFY(window->action("ig5")->isEnabled());
        const QByteArray save1 = readAll(file("save1.txt"));
        QVERIFY(save1.endsWith("\r\n"));
        const QByteArray line = save1.chopped(2);
        QCOMPARE(line.size(), 182);
        QCOMPARE(line.count(','), 47);
        QVERIFY(line.startsWith(" 48, 47, "));
        QCOMPARE(window->model().left({1, 2}), zleft1(48));
        QVERIFY(dialogs.boxes.empty());
    }

    void clicksSelectRefuseAndMove()
    {
        open();
        random.script = suitBySuitSlots();
        window->action("ig1")->trigger();
        // Hearts 3 lies at slot 2, next to the 2 (slot 1): not outermost.
        clickCard({1, 3});
        QCOMPARE(window->model().selState, 1);
        QVERIFY(dialogs.boxes.empty());  // Messages off: silent
        window->action("ig4")->trigger();
        clickCard({1, 3});
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QCOMPARE(dialogs.boxes[0].text, QString("Неправильний ход."));

        clickCard({1, 2});
        QCOMPARE(window->model().selState, 2);
        QVERIFY(window->model().framed(1, 2));
        clickCard({2, 1});  // another suit's ace
        QCOMPARE(dialogs.boxes.size(), size_t(2));
        QCOMPARE(window->model().selState, 2);
        clickCard({1, 1});
        QCOMPARE(window->model().left({1, 2}), Twips(4920));
        QCOMPARE(window->model().top({1, 2}), Twips(360));
        QCOMPARE(window->model().selState, 1);

        // The open centre cell: a wrong step with nothing selected, then it takes a card.
        clickPlace(9);
        QCOMPARE(dialogs.boxes.size(), size_t(3));
        QCOMPARE(dialogs.boxes.back().text, QString("Неправильний ход."));
        clickCard({2, 2});
        clickPlace(9);
        QCOMPARE(window->model().left({2, 2}), Twips(4920));
        QCOMPARE(window->model().top({2, 2}), Twips(6360));
        QCOMPARE(dialogs.boxes.size(), size_t(3));
    }

    void aWonGameShowsTheVictoryWindowOnce()
    {
        open();
        random.script = suitBySuitSlots();
        window->action("ig1")->trigger();
        for (int r = 1; r <= 4; ++r) {
            clickCard({r, 2});
            clickCard({r, 1});
            for (int c = 3; c <= 13; ++c) {
                QVERIFY(dialogs.windows.empty());
                clickCard({r, c});
                clickCard({r, c - 1});
            }
        }
        QCOMPARE(dialogs.windows, (std::vector<QString>{"Form3"}));
        QVERIFY(dialogs.boxes.empty());
    }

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
        if (present) writeFile(file("ini.txt"), ini);
        open();
        QCOMPARE(window->language(), english ? Language::English : Language::Russian);
        QCOMPARE(window->action("ig8")->isChecked(), english);
        QCOMPARE(window->action("ig7")->isChecked(), !english);
        QCOMPARE(window->windowTitle(), QString(english ? "Ravo v2.0" : "Раво v2.0"));
        QCOMPARE(window->action("ig2")->text(), QString(english ? "Save discard" : "Запомнить расклад"));
        QCOMPARE(window->action("leg1")->text(), QString(english ? "How to play?" : "Как играть?     F1"));
        QCOMPARE(window->action("vix")->text(), QString(english ? "Quit" : "Выход"));
        QCOMPARE(window->action("ig8")->text(), QString("English"));
        QVERIFY(dialogs.boxes.empty());
        dialogs.answers = {BoxAnswer::No};
        window->close();
        QCOMPARE(dialogs.boxes.back().text, QString(english ? "Quit ?" : "Выйти из программы ?"));
        QCOMPARE(dialogs.boxes.back().style, BoxStyle::YesNoQuestion);
    }

    void quitQuestion_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("vix") << true;
    }
    void quitQuestion()
    {
        QFETCH(bool, byMenu);
        open();
        random.script = suitBySuitSlots();
        window->action("ig1")->trigger();
        clickCard({1, 2});
        const QByteArray save1 = readAll(file("save1.txt"));
        auto requestClose = [&] {
            if (byMenu)
                window->action("vix")->trigger();
            else
                window->close();
        };

        dialogs.answers = {BoxAnswer::No};
        requestClose();
        QVERIFY(window->isVisible());
        QCOMPARE(window->model().selState, 2);
        QCOMPARE(readAll(file("save1.txt")), save1);
        QVERIFY(!QFile::exists(file("ini.txt")));

        window->action("ig8")->trigger();
        dialogs.answers = {BoxAnswer::Yes};
        requestClose();
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs.boxes.back().text, QString("Quit ?"));
        QCOMPARE(readAll(file("ini.txt")), QByteArray("1\r\n"));
        QVERIFY(!QFile::exists(file("save1.txt")));
        QVERIFY(!QFile::exists(file("load.txt")));
        QVERIFY(QFile::exists(file("save.txt")));
        window.reset();
    }

    void anUnwritableDirectoryIsSaidOnceAndTheGameGoesOn()
    {
        // A directory below a plain file cannot be created or written, even by root.
        writeFile(file("plain"), "x");
        window = std::make_unique<Form2>(dialogs, random, (dir->path() + "/plain/sub").toStdString());
        window->showCentred();
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        QVERIFY(dialogs.boxes[0].text.contains("расклады не будут сохраняться"));
        random.script = suitBySuitSlots();
        window->action("ig1")->trigger();
        window->action("ig8")->trigger();
        clickCard({1, 2});
        clickCard({1, 1});
        QCOMPARE(window->model().top({1, 2}), Twips(360));
        QCOMPARE(dialogs.boxes.size(), size_t(1));
        dialogs.answers = {BoxAnswer::Yes};
        window->close();
        QVERIFY(!window->isVisible());
        window.reset();
    }
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
