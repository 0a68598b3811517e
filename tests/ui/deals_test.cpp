// The deal's number, winnable deals only and their difficulty, as a player
// meets them in the table's context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "form2_fixture.h"
#include "play/table_click.h"
#include "solver/deal_finder.h"
#include "solver/play_move.h"
#include "table/deal.h"
#include "table/deal_random.h"
#include "table/deal_text.h"
#include "ui/deals/deal_choices.h"
#include "ui/toolkit/user_settings.h"
#include "ui/windows/form2.h"

namespace ravo {

using testing::Form2Harness;

namespace {

// The solver's line from the deal on the table, played through the click
// handlers to the victory: the proof the deal can be won.
bool provedWinnable(const TableModel& dealt)
{
    // The search is bounded, and any verdict but Won gives false, so a deal the solver gives up on
    // counts as not proved.
    const solver::SolveResult r = solver::solve(solver::positionOf(dealt), solver::kDealSearchLimits);
    if (r.verdict != solver::Verdict::Won) return false;
    // The moves are played on a copy, which leaves the dealt table as it was for the caller.
    TableModel table = dealt;
    Outcome last;
    for (const solver::Move& m : r.moves)
        if (!(last = solver::playMove(table, m)).moved) return false;
    // A line of accepted moves is not enough: the last one must also have brought the victory.
    return last.won;
}

}  // namespace

// Each test drives a real main window through Form2Harness, with typed answers and window scripts
// queued before the action that uses them. Wishes are read from the user's settings, so a test
// that needs one writes it before opening the window. Deals found or measured in the background
// arrive later, and the tests poll for them with long timeouts. The yardstick throughout is
// seededDeck: a numbered deal must have exactly the cards that its number gives.
class DealsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form2Harness> h;
    QTemporaryDir config;

    DealChoices& deals() { return *h->window->deals(); }
    QString caption() { return deals().caption()->title(); }
    // Writes the settings behind the window's back, so it is called before open(). The QSettings
    // object goes out of scope at the end, which writes the values out.
    void setWish(bool winnableOnly, const char* difficulty)
    {
        QSettings settings = userSettings();
        settings.setValue("deals/winnableOnly", winnableOnly);
        settings.setValue("deals/difficulty", difficulty);
    }
    // The answer is queued first because trigger() runs the question before it returns.
    void playTyped(const QString& typed)
    {
        h->dialogs.typed = {typed};
        deals().playNumber()->trigger();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        // Set before the first userSettings() call, so that the clear() in init() empties a
        // scratch folder and not the settings of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void init()
    {
        // Cleared before the harness is built, so no choice made by an earlier test reaches this
        // window.
        userSettings().clear();
        h = std::make_unique<Form2Harness>();
    }
    void cleanup()
    {
        h->quit();
        h.reset();
    }

    void aNumberTypedInLaysOutTheSeededDealOfThatNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << "1" << 1U << "Расклад № 1";
        QTest::newRow("2") << "2" << 2U << "Расклад № 2";
        QTest::newRow("48975") << "48975" << 48975U << "Расклад № 48 975";
        // The number with its digits grouped, as the caption shows it, is accepted as input too.
        QTest::newRow("as shown") << "48 975" << 48975U << "Расклад № 48 975";
        // 4294967295 is 2 to the power 32 less 1, the largest value a quint32 holds.
        QTest::newRow("last") << "4294967295" << 4294967295U << "Расклад № 4 294 967 295";
    }
    void aNumberTypedInLaysOutTheSeededDealOfThatNumber()
    {
        QFETCH(QString, typed);
        QFETCH(quint32, number);
        QFETCH(QString, shown);
        h->open();
        playTyped(typed);
        QCOMPARE(h->dialogs.inputs.size(), std::size_t(1));
        QCOMPARE(h->dialogs.inputs.back().text, QString("Номер расклада, от 1 до 4 294 967 295:"));
        QVERIFY(h->window->model().deck == seededDeck(number));
        QCOMPARE(h->window->model().gameState, kDealMade);
        // Only the start is compared, because the caption gains the difficulty, such as « —
        // трудный», once that is known.
        QVERIFY(caption().startsWith(shown));
        QCOMPARE(deals().number(), std::optional<DealNumber>(number));
        // The deal is a new game in every other respect: it is the one in save1.txt.
        QCOMPARE(testing::readAll(h->file("save1.txt")),
                 QByteArray::fromStdString(h->window->model().dealText) + "\r\n");
    }

    void anythingButANumberIsRefusedWithAClearWord_data()
    {
        QTest::addColumn<QString>("typed");
        // 0 lies just below the range and 4294967296 just above it; cut to 32 bits, the latter
        // would turn into 0. In 12a a valid number is followed by a letter, which must spoil the
        // whole input.
        for (const char* bad : {"0", "-1", "4294967296", "abc", "12a", " "}) QTest::newRow(bad) << bad;
        QTest::newRow("empty") << "";
    }
    void anythingButANumberIsRefusedWithAClearWord()
    {
        QFETCH(QString, typed);
        h->open();
        h->deal();
        const TableModel before = h->window->model();
        playTyped(typed);
        // The whole model is compared, so a refused number may not disturb the game in progress in
        // any way.
        QVERIFY(h->window->model() == before);
        QCOMPARE(h->dialogs.boxes.size(), std::size_t(1));
        QVERIFY2(h->lastBox().contains("от 1 до 4 294 967 295"), qPrintable(h->lastBox()));
        // The box quotes the input as it was typed, so an empty one shows as «».
        QVERIFY(h->lastBox().contains(QString("«%1»").arg(typed)));
    }

    void copyAndPlayRoundTripThroughTheClipboard()
    {
        h->open();
        playTyped("48975");
        // Another text goes in first, so that the check below cannot pass on a 48975 left there
        // earlier.
        QGuiApplication::clipboard()->setText("nothing yet");
        deals().copyNumber()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("48975"));
        h->deal();  // another deal, without a number
        // The number belongs to the deal on the table and not to the last one typed, so there is
        // nothing left to copy.
        QVERIFY(!deals().copyNumber()->isEnabled());
        playTyped(QGuiApplication::clipboard()->text());
        QVERIFY(h->window->model().deck == seededDeck(48975));
    }

    void theKeysAreShownInTheMenuAndNoneIsTheGamesOwn()
    {
        h->open();
        QCOMPARE(deals().copyNumber()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(deals().playNumber()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        for (const char* seed : {"ig1", "ig5", "ig2", "ig3", "ig7", "ig8"})
            for (QAction* a : {deals().copyNumber(), deals().playNumber()})
                QVERIFY(h->window->action(seed)->shortcut() != a->shortcut());
        // The keys act with the menu closed.
        h->dialogs.typed = {"7"};
        QTest::keyClick(h->window.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(h->window->model().deck == seededDeck(7));
    }

    void theCaptionSpeaksBothLanguagesAndSaysWhenThereIsNoNumber()
    {
        h->open();
        QCOMPARE(caption(), QString("Расклад без номера"));
        h->window->action("ig8")->trigger();
        QCOMPARE(caption(), QString("Deal without a number"));
        playTyped("48975");
        QVERIFY(caption().startsWith("Deal No. 48 975"));
        QCOMPARE(deals().winnableOnly()->text(), QString("Only deals that can be won"));
        // ig7 goes back to Russian with the same deal on the table: the caption and the menu
        // change their words, the number stays.
        h->window->action("ig7")->trigger();
        QVERIFY(caption().startsWith("Расклад № 48 975"));
        QCOMPARE(deals().winnableOnly()->text(), QString("Только выигрышные расклады"));
    }

    void theDifficultyOfTheDealOnTheTableBecomesKnown()
    {
        h->open();
        playTyped("3");  // a hard deal
        // The difficulty is worked out after the deal is laid out, so the caption is polled for up
        // to two minutes.
        QTRY_COMPARE_WITH_TIMEOUT(caption(), QString("Расклад № 3 — трудный"), 120000);
        QCOMPARE(deals().difficulty(), std::optional<solver::Difficulty>(solver::Difficulty::Hard));
        playTyped("2");  // cannot be won: no difficulty
        // There is no event to wait for when no difficulty is expected, so some time is allowed
        // for a wrong one to show up.
        QTest::qWait(300);
        QCOMPARE(caption(), QString("Расклад № 2"));
    }

    void aDealLoadedByNameHasNoNumber()
    {
        // The saved text is that of deal 11, yet the caption below must say there is no number: it
        // is not worked out from the cards.
        const std::string saved = formatDealText(seededDeck(11));
        testing::writeFile(h->file("save.txt"), QByteArray::fromStdString(saved) + ", Утро, \r\n");
        h->open();
        // A numbered deal is laid out first, so that loading has a number to take away.
        playTyped("5");
        // The script is queued before ig3 opens the window it presses buttons in.
        h->dialogs.windowScripts.push_back([](QDialog& d) {
            testing::press(d, "Command1");
            testing::press(d, "Command4");
        });
        h->window->action("ig3")->trigger();
        QCOMPARE(h->window->model().dealText, saved);
        QCOMPARE(caption(), QString("Расклад загружен по имени, без номера"));
        QVERIFY(!deals().copyNumber()->isEnabled());
    }

    void theChoicesAreKeptInTheUsersSettingsUnderTheirNames()
    {
        h->open();
        QVERIFY(!deals().winnableOnly()->isChecked());
        QVERIFY(!deals().difficultyMenu()->isEnabled());
        deals().winnableOnly()->trigger();
        QCOMPARE(userSettings().value("deals/winnableOnly").toBool(), true);
        // The difficulty can be chosen only while winnable deals are asked for, so the menu
        // follows the choice at once.
        QVERIFY(deals().difficultyMenu()->isEnabled());
        h->window->findChild<QAction*>("dealDifficultyHard")->trigger();
        QCOMPARE(userSettings().value("deals/difficulty").toString(), QString("hard"));
        h->window->findChild<QAction*>("dealDifficultyAny")->trigger();
        QCOMPARE(userSettings().value("deals/difficulty").toString(), QString("any"));
        // This window is closed before the loop replaces its harness; every pass then starts a new
        // window from the settings alone.
        h->quit();

        for (const char* value : {"easy", "medium", "hard", "any", "bogus"}) {
            setWish(true, value);
            h = std::make_unique<Form2Harness>();
            h->open();
            QVERIFY(deals().winnableOnly()->isChecked());
            // A value the game does not know counts as any, so bogus must leave that choice
            // checked.
            const QString expected = QString(value) == "bogus" ? "any" : value;
            // The action's name is built from the setting with a capital first letter: easy gives
            // dealDifficultyEasy.
            QVERIFY2(h->window->findChild<QAction*>(QString("dealDifficulty%1").arg(expected.front().toUpper() +
                                                                                    expected.mid(1)))
                         ->isChecked(),
                     value);
            QCOMPARE(deals().wish().difficulty, difficultyOfSetting(expected));
            h->quit();
        }
        // cleanup() calls quit() on h, so a fresh harness takes the place of the one already quit.
        h = std::make_unique<Form2Harness>();
    }

    void withWinnableDealsOnNewGameLaysOutOnlyProvedDeals_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::newRow("any") << "any";
        QTest::newRow("easy") << "easy";
        QTest::newRow("medium") << "medium";
        QTest::newRow("hard") << "hard";
    }
    void withWinnableDealsOnNewGameLaysOutOnlyProvedDeals()
    {
        QFETCH(QString, difficulty);
        setWish(true, difficulty.toLatin1().constData());
        h->open();
        // Two games: the first deal may have been found before the window
        // was asked, the second is one New game waited for or took ready.
        for (int game = 0; game < 2; ++game) {
            const std::string before = h->window->model().dealText;
            h->window->action("ig1")->trigger();
            // Both conditions matter: the deal may come at once or after a wait, and it has
            // arrived only when the text has changed and the waiting is over.
            QTRY_VERIFY_WITH_TIMEOUT(h->window->model().dealText != before && !deals().waiting(), 120000);
            const std::optional<DealNumber> number = deals().number();
            // Checked before number is dereferenced below; a winnable deal must always come with
            // its number.
            QVERIFY(number);
            QVERIFY(h->window->model().deck == seededDeck(*number));
            QVERIFY2(provedWinnable(h->window->model()), qPrintable(QString::number(*number)));
            if (difficulty != "any" && game == 0) {
                // Known at once: it was measured before it was dealt.
                QCOMPARE(deals().difficulty(), difficultyOfSetting(difficulty));
                // The deal is studied again here, with the solver's own limits and budget, so the
                // difficulty claimed is checked against a fresh measurement.
                const solver::DealStudy study = solver::studyDeal(
                    solver::positionOfDeck(seededDeck(*number)), solver::kDealSearchLimits, solver::kDifficultyBudget);
                QCOMPARE(study.difficulty, difficultyOfSetting(difficulty));
            }
        }
    }

    void anotherDealLaidOutEndsNewGamesWait()
    {
        setWish(true, "hard");
        h->open();
        // Past the deals already prepared, New game waits for the next.
        for (int i = 0; i < 100 && !deals().waiting(); ++i) h->window->action("ig1")->trigger();
        // The loop also ends after 100 tries without a wait, and the rest of the test would then
        // prove nothing.
        QVERIFY(deals().waiting());
        QVERIFY(QApplication::overrideCursor());
        playTyped("7");
        QVERIFY(!deals().waiting());
        // The override cursor belongs to the whole application, so it has to go when the wait is
        // broken off and not only when a deal arrives.
        QVERIFY(!QApplication::overrideCursor());
        // The deal it waited for, ready now, does not replace the one chosen.
        QTest::qWait(3000);
        QVERIFY(h->window->model().deck == seededDeck(7));
    }

    void withTheChoiceOffNewGameDealsAsItAlwaysHas()
    {
        h->open();
        h->deal(testing::rotatedSlots());
        QVERIFY(testing::tableShowsDeal(h->window->model(), testing::rotatedSlots()));
        // A deal made from scripted slots comes from no seed, so it has no number.
        QVERIFY(!deals().number());
    }
};

}  // namespace ravo

QTEST_MAIN(ravo::DealsTest)
#include "deals_test.moc"
