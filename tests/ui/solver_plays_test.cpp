// The solver at the table: the demo, sending home and finishing by itself,
// each played as two clicks on the player's own path.
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fake_dialogs.h"
#include "form2_fixture.h"
#include "long_search.h"
#include "play/table_click.h"
#include "solver/hint.h"
#include "solver/moves.h"
#include "solver/play_move.h"
#include "solver/position.h"
#include "solver/search.h"
#include "solver/send_home.h"
#include "table/deal_random.h"
#include "record/statistics.h"
#include "texts/access_words.h"
#include "ui/assists/assists_controller.h"
#include "ui/assists/play_settings.h"
#include "ui/stats/game_recorder.h"
#include "ui/toolkit/texts.h"
#include "ui/toolkit/user_settings.h"

using namespace ravo;
using namespace ravo::testing;

Q_DECLARE_METATYPE(std::vector<solver::Move>)

namespace {

constexpr int kFastPace = 20;       // ms a move: a whole demo in a second or two
constexpr int kSearchWait = 30000;  // a search can take its whole limit on a busy machine

std::vector<int> seededOrder(std::uint64_t seed) { return slotsOf(seededDeck(seed)); }

// The suit-by-suit deal with the slots of pairs of cards swapped.
std::vector<int> suitBySuitWithSwaps(const std::vector<std::pair<CardId, CardId>>& swaps)
{
    CardGrid<std::int16_t> deck = suitBySuitDeck();
    for (const auto& [a, b] : swaps) std::swap(deck[a], deck[b]);
    return slotsOf(deck);
}

bool sameCards(const TableModel& a, const TableModel& b)
{
    return a.cardLeft == b.cardLeft && a.cardTop == b.cardTop;
}

}  // namespace

class SolverPlaysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form2Harness> h;
    QTemporaryDir config;

    AssistsController& assists() { return *h->window->assists(); }
    SolverPlays& plays() { return assists().plays(); }
    QAction* command(const char* name) { return h->window->findChild<QAction*>(name); }
    const TableModel& model() { return h->window->model(); }
    std::size_t movesMade() { return assists().history().movesMade(); }
    bool won() { return std::count(h->dialogs.windows.begin(), h->dialogs.windows.end(), QString("Form3")) > 0; }

    void play(const solver::Move& move)
    {
        h->clickCard(move.first);
        h->clickOn(move.second);
    }
    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(h->window.get(), static_cast<Qt::Key>(k), mods);
    }
    // The solver's winning line from the table as it stands, as a hint finds it.
    std::vector<solver::Move> solversLine()
    {
        TableModel table = model();
        dropSelection(table);
        const solver::Hint hint = solver::findHint(table, assists().history());
        return hint.kind == solver::HintKind::Move ? hint.line : std::vector<solver::Move>{};
    }
    // The table after these moves of `line` from `from`, through the handlers.
    static TableModel after(TableModel from, const std::vector<solver::Move>& line, std::size_t moves)
    {
        for (std::size_t k = 0; k < moves; ++k) solver::playMove(from, line[k]);
        return from;
    }
    // Plays on from the deal until a move leaves the table lost.
    bool dealAndLose()
    {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            h->deal(seededOrder(seed));
            for (int depth = 0; depth < 6; ++depth) {
                std::vector<solver::Successor> moves;
                solver::generateMoves(solver::positionOf(model()), moves);
                for (const solver::Successor& s : moves)
                    if (solver::solve(s.after, solver::kHintLimits).verdict == solver::Verdict::Lost) {
                        play(s.move);
                        return true;
                    }
                const std::vector<solver::Move> line = solversLine();
                if (line.empty()) break;
                play(line.front());
            }
        }
        return false;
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
        settings.setValue(kDemoPaceKey, kFastPace);
        settings.sync();
        h = std::make_unique<Form2Harness>();
        h->open();
    }
    void cleanup()
    {
        h->quit();
        h.reset();
    }

    // From dealt and part-played tables the demo plays the solver's line to
    // the victory window with no input, each move framed first, then made,
    // each told to a screen reader as the player's own, each recorded as the
    // demo's.
    void theDemoPlaysTheSolversLineToTheVictory_data()
    {
        QTest::addColumn<std::uint64_t>("seed");
        QTest::addColumn<int>("lineMovesFirst");  // of the solver's line, by the player
        QTest::addColumn<bool>("aMoveOfItsOwn");  // then a winnable move off the line
        QTest::newRow("dealt") << std::uint64_t{3} << 0 << false;
        QTest::newRow("part played") << std::uint64_t{5} << 12 << false;
        QTest::newRow("off the solver's line") << std::uint64_t{8} << 4 << true;
        QTest::newRow("a card selected") << std::uint64_t{11} << 2 << false;
    }
    void theDemoPlaysTheSolversLineToTheVictory()
    {
        QFETCH(std::uint64_t, seed);
        QFETCH(int, lineMovesFirst);
        QFETCH(bool, aMoveOfItsOwn);
        h->deal(seededOrder(seed));
        std::vector<solver::Move> line = solversLine();
        if (line.empty()) QSKIP("this seed no longer deals a winnable table");
        for (int k = 0; k < lineMovesFirst; ++k) play(line[static_cast<std::size_t>(k)]);
        if (aMoveOfItsOwn) {
            std::vector<solver::Successor> moves;
            solver::generateMoves(solver::positionOf(model()), moves);
            const auto winnable = std::find_if(moves.begin(), moves.end(), [&](const solver::Successor& s) {
                return s.move != line[static_cast<std::size_t>(lineMovesFirst)] &&
                       solver::solve(s.after, solver::kHintLimits).verdict == solver::Verdict::Won;
            });
            QVERIFY(winnable != moves.end());
            play(winnable->move);
        }
        if (QString(QTest::currentDataTag()) == "a card selected") h->clickCard(line[2].first);
        line = solversLine();
        QVERIFY(!line.empty());
        const TableModel before = [&] {
            TableModel t = model();
            dropSelection(t);
            return t;
        }();
        const std::size_t made = movesMade();

        // What the player's own clicks of that line would say, click by click.
        std::vector<QString> expectedWords{
            uiText(TextId::AccessDemoStarts, Language::Russian,
                   {counted(static_cast<long long>(line.size()), TextId::MovesOne, Language::Russian)})};
        TableModel replay = before;
        for (const solver::Move& move : line)
            for (const Hit& hit : {Hit::onCard(move.first), move.second}) {
                const TableModel was = replay;
                const Outcome outcome = onTableClick(replay, hit);
                expectedWords.push_back(
                    QString::fromStdString(outcomeWords(was, replay, hit, outcome, Language::Russian)));
            }
        // Each table laid out: a frame on the line's next card, then its move.
        // What a reader is told of a click is ready once the next is laid out.
        TableView* view = h->window->table();
        std::vector<TableModel> laidOut;
        std::vector<QString> words;
        key(Qt::Key_D);
        connect(view, &TableView::laidOut, this, [&] {
            laidOut.push_back(model());
            words.push_back(view->announcement());
        });
        QVERIFY(QTest::qWaitFor([&] { return won(); }, kSearchWait + 60000));
        words.push_back(view->announcement());

        QCOMPARE(movesMade(), made + line.size());
        for (std::size_t k = 0; k <= line.size(); ++k)
            QVERIFY2(sameCards(assists().history().table(made + k), after(before, line, k)), qPrintable(QString::number(k)));
        QCOMPARE(assists().steps().lastMover(), record::Mover::Demo);
        {
            // The record keeps the victory as the demo's, not the player's.
            const GameRecorder::Reading read = h->window->recorder()->reading();
            QVERIFY(read.record);
            const std::vector<record::GameSummary> games = read.record->games();
            QCOMPARE(games.size(), std::size_t{1});
            QCOMPARE(games.back().result, record::Result::WonByDemo);
            QVERIFY(games.back().demoPlayed);
            QVERIFY(!games.back().autoFinishPlayed);
            QCOMPARE(record::statisticsOf(games).all.won, 0);
        }
        QCOMPARE(h->dialogs.windows.size(), std::size_t{1});
        QVERIFY(!plays().playing());

        const std::vector<TableModel>& seen = laidOut;
        QCOMPARE(seen.size(), 2 * line.size());
        for (std::size_t k = 0; k < line.size(); ++k) {
            const TableModel& framed = seen[2 * k];
            QCOMPARE(framed.selState, kCardSelected);
            QVERIFY(framed.selected() == line[k].first);
            QVERIFY(framed.framed[line[k].first]);
            QVERIFY(sameCards(framed, after(before, line, k)));
            QVERIFY(sameCards(seen[2 * k + 1], after(before, line, k + 1)));
        }
        QCOMPARE(words, expectedWords);
    }

    // Any key, click or the command again stops the demo after the move
    // under way: exactly that many moves are done, the input does nothing
    // more, and undoing them brings back the table the demo started from.
    void stoppingTheDemoLeavesExactlyTheMovesDone_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("whileFramed");  // the k-th card framed, its move to come
        QTest::addColumn<QString>("how");
        for (const char* how : {"key", "click", "command", "D"})
            for (bool framed : {true, false})
                QTest::newRow(qPrintable(QString("%1, %2").arg(how, framed ? "card framed" : "between moves")))
                    << (framed ? 3 : 2) << framed << QString(how);
        QTest::newRow("the first move") << 1 << true << QString("key");
    }
    void stoppingTheDemoLeavesExactlyTheMovesDone()
    {
        QFETCH(int, k);
        QFETCH(bool, whileFramed);
        QFETCH(QString, how);
        // Slow enough that each half of a move can be caught.
        userSettings().setValue(kDemoPaceKey, 600);
        h->deal(seededOrder(3));
        const std::vector<solver::Move> line = solversLine();
        QVERIFY(line.size() > 5);
        const TableModel before = model();
        key(Qt::Key_D);
        const auto k1 = static_cast<std::size_t>(k);
        if (whileFramed) {
            QVERIFY(QTest::qWaitFor(
                [&] { return movesMade() == k1 - 1 && model().selState == kCardSelected; }, kSearchWait));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return movesMade() == k1; }, kSearchWait));
        }
        QVERIFY(plays().playing());
        if (how == "key") key(Qt::Key_Escape);
        else if (how == "click") h->clickCard(line[k1].first);
        else if (how == "D") key(Qt::Key_D);
        else command("playDemo")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return !plays().playing(); }, 2000));
        QTest::qWait(1500);  // more than two moves' time: nothing more is played
        QCOMPARE(movesMade(), k1);
        QVERIFY(sameCards(model(), after(before, line, k1)));
        QVERIFY(model().selState != kCardSelected);
        QCOMPARE(h->window->table()->announcement(), uiText(TextId::AccessDemoStopped, Language::Russian));

        for (int undo = 0; undo < k; ++undo) key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameCards(model(), before));
        QCOMPARE(model(), before);
        QCOMPARE(movesMade(), std::size_t{0});
    }

    // On a table that can no longer be won the demo plays nothing and offers
    // the way back; Yes goes back to the last table that can be won.
    void onALostTableTheDemoOffersTheWayBack_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void onALostTableTheDemoOffersTheWayBack()
    {
        QFETCH(bool, yes);
        QVERIFY(dealAndLose());
        const TableModel lost = model();
        const std::size_t made = movesMade();
        const solver::Hint expected = solver::findHint(model(), assists().history());
        QCOMPARE(expected.kind, solver::HintKind::GoBack);
        h->dialogs.answers = {yes ? BoxAnswer::Yes : BoxAnswer::No};
        key(Qt::Key_D);
        QVERIFY(QTest::qWaitFor([&] { return !plays().playing(); }, kSearchWait));
        QTest::qWait(5 * kFastPace);
        QCOMPARE(h->dialogs.boxes.size(), std::size_t{1});
        const std::string back = counted(static_cast<long long>(expected.movesBack), TextId::MovesOne, Language::Russian);
        QCOMPARE(h->lastBox(), uiText(TextId::PlayDemoGoBack, Language::Russian, {back}));
        QCOMPARE(h->dialogs.boxes.back().style, BoxStyle::YesNoQuestion);
        QVERIFY(!h->lastBox().contains("нельзя выиграть даже"));
        if (yes) {
            QCOMPARE(movesMade(), made - expected.movesBack);
            QVERIFY(sameCards(model(), assists().history().table(made - expected.movesBack)));
            QCOMPARE(solver::solve(solver::positionOf(model()), solver::kHintLimits).verdict, solver::Verdict::Won);
        } else {
            QCOMPARE(movesMade(), made);
            QCOMPARE(model(), lost);
        }
        QVERIFY(!won());
    }

    // A deal lost from its start: the demo says so and offers nothing.
    void onADealLostFromItsStartTheDemoSaysSo()
    {
        std::uint64_t seed = 1;
        for (; seed <= 200; ++seed)
            if (solver::solve(solver::positionOfDeck(seededDeck(seed)), solver::kHintLimits).verdict ==
                solver::Verdict::Lost)
                break;
        QVERIFY(seed <= 200);
        h->deal(seededOrder(seed));
        const TableModel dealt = model();
        key(Qt::Key_D);
        QVERIFY(QTest::qWaitFor([&] { return !plays().playing(); }, kSearchWait));
        QCOMPARE(h->dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(h->lastBox(), uiText(TextId::HintLostFromDeal, Language::Russian));
        QCOMPARE(h->dialogs.boxes.back().style, BoxStyle::Plain);
        QCOMPARE(model(), dealt);
    }

    // D and A are keys of nothing else in the window: no menu item, no
    // other command, and not the table's own keys.
    void theKeysDAndABelongToNothingElse()
    {
        h->deal();
        for (const char* name : {"playDemo", "playSendHome"}) {
            QAction* mine = command(name);
            QVERIFY(mine);
            QCOMPARE(mine->shortcuts().size(), 1);
            const QKeySequence key = mine->shortcut();
            for (QAction* other : h->window->findChildren<QAction*>())
                if (other != mine) QVERIFY2(!other->shortcuts().contains(key), qPrintable(other->objectName()));
            for (QShortcut* other : h->window->findChildren<QShortcut*>())
                QVERIFY2(other->key() != key, qPrintable(key.toString()));
        }
        // The table takes the letters as nothing: A with no card able to go
        // home moves nothing and only says so.
        h->deal(suitBySuitWithSwaps({{CardId{1, 2}, CardId{1, 3}}, {CardId{2, 2}, CardId{2, 3}},
                                     {CardId{3, 2}, CardId{3, 3}}, {CardId{4, 2}, CardId{4, 3}}}));
        const TableModel dealt = model();
        QTest::keyClick(h->window->table(), Qt::Key_A);
        QCOMPARE(model(), dealt);
        QCOMPARE(h->window->table()->announcement(), uiText(TextId::AccessNothingGoesHome, Language::Russian));
    }

    // A table whose search stops at its limit: the demo says just that,
    // never that the deal cannot be won, and plays nothing.
    void whenTheSearchStopsAtItsLimitTheDemoSaysSo()
    {
        h->deal(longSearchSlots());
        for (const solver::Move& move : longSearchMoves()) play(move);
        const TableModel table = model();
        key(Qt::Key_D);
        QVERIFY(QTest::qWaitFor([&] { return !plays().playing(); }, 2 * kSearchWait));
        QCOMPARE(h->dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(h->lastBox(), uiText(TextId::PlayDemoSearchStopped, Language::Russian));
        QVERIFY(!h->lastBox().contains("нельзя выиграть"));
        QCOMPARE(model(), table);
    }

    // A sends home every card that can go now, one two-click move each, in
    // order, and moves nothing else; each move is undone on its own.
    void sendHomeSendsTheseCardsAndNothingElse_data()
    {
        QTest::addColumn<std::vector<int>>("deal");
        QTest::addColumn<std::vector<solver::Move>>("before");  // played first
        QTest::addColumn<QString>("expected");                   // cards by name, in order
        auto c = [](int r, int k) { return CardId{r, k}; };
        QTest::newRow("hearts held back by their 3")
            << suitBySuitWithSwaps({{c(1, 2), c(1, 3)}}) << std::vector<solver::Move>{}
            << "Im2_2 Im3_2 Im4_2 Im2_3 Im3_3 Im4_3 Im2_4 Im3_4 Im4_4 Im2_5 Im3_5 Im4_5 Im2_6 Im3_6 Im4_6 Im2_7 Im3_7 "
               "Im4_7 Im2_8 Im3_8 Im4_8 Im2_9 Im3_9 Im4_9 Im2_10 Im3_10 Im4_10 Im2_11 Im3_11 Im4_11";
        QTest::newRow("the 2 of hearts gone, the 7 aside")
            << suitBySuitWithSwaps({{c(1, 2), c(1, 7)}, {c(2, 2), c(2, 3)}, {c(3, 2), c(3, 3)}, {c(4, 2), c(4, 3)}})
            << std::vector<solver::Move>{{c(1, 2), Hit::onCard(c(1, 1))}, {c(1, 7), Hit::onCard(c(1, 8))}}
            // The 7 went onto the 8: moving it home moves the stack.
            << "Im1_3 Im1_4 Im1_5 Im1_6 Im1_7+Im1_8 Im1_9 Im1_10 Im1_11 Im1_12 Im1_13";
        QTest::newRow("nothing can go") << suitBySuitWithSwaps({{c(1, 2), c(1, 3)}, {c(2, 2), c(2, 3)},
                                                                {c(3, 2), c(3, 3)}, {c(4, 2), c(4, 3)}})
                                        << std::vector<solver::Move>{} << "";
    }
    void sendHomeSendsTheseCardsAndNothingElse()
    {
        QFETCH(std::vector<int>, deal);
        QFETCH(std::vector<solver::Move>, before);
        QFETCH(QString, expected);
        h->deal(deal);
        for (const solver::Move& move : before) play(move);
        QCOMPARE(movesMade(), before.size());
        const std::size_t made = movesMade();
        const TableModel start = model();
        key(Qt::Key_A);
        QVERIFY(QTest::qWaitFor([&] { return !plays().playing(); }, 10000));
        QStringList sent;
        for (std::size_t k = made + 1; k <= movesMade(); ++k) {
            const TableModel& was = assists().history().table(k - 1);
            const TableModel& now = assists().history().table(k);
            QStringList moved;
            forEachDealtCard([&](CardId card) {
                if (was.left(card) != now.left(card) || was.top(card) != now.top(card))
                    moved << QString::fromStdString(cardName(card));
            });
            // Whatever moved went home: a card, or a stack with its front card.
            QVERIFY(!moved.isEmpty());
            forEachDealtCard([&](CardId card) {
                if (moved.contains(QString::fromStdString(cardName(card))))
                    QCOMPARE(solver::positionOf(now).spot[solver::indexOf(card)], solver::foundationSpot(card.row));
            });
            sent << moved.join("+");
        }
        QCOMPARE(sent.join(" "), expected);
        QCOMPARE(assists().steps().lastMover(), record::Mover::Player);
        if (expected.isEmpty()) {
            QCOMPARE(model(), start);
            QCOMPARE(h->window->table()->announcement(), uiText(TextId::AccessNothingGoesHome, Language::Russian));
        }
        // Each went home as a move of its own.
        if (!sent.isEmpty()) {
            key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(movesMade(), made + static_cast<std::size_t>(sent.size()) - 1);
        }
    }

    // Finishing by itself starts exactly where nothing is left to choose:
    // not one move before, and never while the switch is off.
    void finishingByItselfStartsOnlyWhereTheRestIsForced_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void finishingByItselfStartsOnlyWhereTheRestIsForced()
    {
        QFETCH(bool, on);
        QCOMPARE(command("playAutoFinish")->isChecked(), false);
        if (on) command("playAutoFinish")->trigger();
        QCOMPARE(userSettings().value(kAutoFinishKey).toBool(), on);
        h->deal(suitBySuitWithSwaps({{CardId{1, 2}, CardId{1, 7}}}));
        // One move before: the 7 of hearts still holds the 3 back.
        play({CardId{1, 2}, Hit::onCard(CardId{1, 1})});
        QTest::qWait(10 * kFastPace);
        QCOMPARE(movesMade(), std::size_t{1});
        QVERIFY(!plays().playing());
        // The 7 onto the 8: the rest is forced.
        play({CardId{1, 7}, Hit::onCard(CardId{1, 8})});
        if (!on) {
            QTest::qWait(10 * kFastPace);
            QCOMPARE(movesMade(), std::size_t{2});
            QVERIFY(!won());
            return;
        }
        const std::size_t rest = solver::sendHomeLine(solver::positionOf(model())).size();
        QVERIFY(QTest::qWaitFor([&] { return won(); }, 20000));
        QVERIFY(solver::positionOf(model()).won());
        QCOMPARE(assists().steps().lastMover(), record::Mover::AutoFinish);
        QCOMPARE(movesMade(), std::size_t{2} + rest);

        // A deal laid out forced is finished at once; undo back into a
        // forced table leaves the player the choice.
        h->dialogs.windows.clear();
        h->deal();
        QVERIFY(QTest::qWaitFor([&] { return won(); }, 20000));
        QCOMPARE(movesMade(), std::size_t{48});
        command("assistUndo")->trigger();
        QTest::qWait(10 * kFastPace);
        QCOMPARE(movesMade(), std::size_t{47});
    }

    // The commands' keys and the menu's switches, as a player finds them.
    void theSwitchesAreOffByDefaultAndRemembered()
    {
        for (const char* name : {"playAutoFinish", "playAnimate"}) {
            QVERIFY(command(name)->isCheckable());
            QVERIFY(!command(name)->isChecked());
        }
        QVERIFY(!h->window->table()->slide().on());
        command("playAnimate")->trigger();
        QVERIFY(h->window->table()->slide().on());
        QCOMPARE(userSettings().value(kAnimateKey).toBool(), true);
        command("playPaceSlow")->trigger();
        QCOMPARE(demoPace(), kPaceSlow);
        h->quit();
        h = std::make_unique<Form2Harness>();
        h->open();
        QVERIFY(command("playAnimate")->isChecked());
        QVERIFY(h->window->table()->slide().on());
        QVERIFY(command("playPaceSlow")->isChecked());
        QVERIFY(!command("playPaceNormal")->isChecked());
    }
};

QTEST_MAIN(SolverPlaysTest)
#include "solver_plays_test.moc"
