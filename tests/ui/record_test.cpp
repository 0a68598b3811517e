#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <sqlite3.h>

#include "form2_fixture.h"
#include "play/history.h"
#include "record/game_record.h"
#include "solver/kept_verdict.h"
#include "solver/position.h"
#include "solver/search.h"
#include "table/deal_random.h"
#include "table/places.h"
#include "ui/assists/assist_settings.h"
#include "ui/assists/assists_controller.h"
#include "ui/deals/deal_choices.h"
#include "ui/stats/game_recorder.h"
#include "ui/stats/stats_window.h"
#include "ui/toolkit/texts.h"

Q_DECLARE_METATYPE(ravo::Language)

using namespace ravo;
using namespace ravo::testing;

namespace {

constexpr int kSearchWait = 30000;

// The record as another reader sees it, opened afresh for each look.
std::vector<record::GameSummary> gamesIn(const QString& file)
{
    record::GameRecord::Opened opened = record::GameRecord::open(file.toStdString());
    if (!opened.record) return {};
    return opened.record->games();
}

std::optional<record::KeptGame> keptIn(const QString& file)
{
    record::GameRecord::Opened opened = record::GameRecord::open(file.toStdString());
    if (!opened.record) return std::nullopt;
    return opened.record->keptGame();
}

}  // namespace

class RecordTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form2Harness> h;

    const TableModel& model() { return h->window->model(); }
    QAction* command(const char* name) { return h->window->findChild<QAction*>(name); }
    solver::SolveResult solveNow() { return solver::solve(solver::positionOf(model()), solver::kHintLimits); }

    void play(const solver::Move& move)
    {
        h->clickCard(move.first);
        h->clickOn(move.second);
    }

    // What the window asked its record to write has been written.
    std::vector<record::GameSummary> games()
    {
        if (h->window) h->window->recorder()->reading();
        return gamesIn(h->recordFile);
    }

    // Reopens the main window on the same data and record, as a new start.
    void restart()
    {
        h->window.reset();
        h->open();
    }

    // Opens the statistics window and hands it to `script` while it shows.
    void withStatistics(std::function<void(StatsWindow&)> script)
    {
        h->dialogs.windowScripts.push_back([script](QDialog& dialog) {
            auto* window = qobject_cast<StatsWindow*>(&dialog);
            QVERIFY(window);
            script(*window);
        });
        command("recordStatistics")->trigger();
    }

    static QString label(const QWidget& window, const char* name)
    {
        const auto* l = window.findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<no label %1>").arg(name);
    }

private slots:
    void init()
    {
        // The mark's switch is a user setting: every test starts with it off.
        rememberIndicatorSwitch(false);
        h = std::make_unique<Form2Harness>();
    }
    void cleanup()
    {
        h->quit();
        h.reset();
    }

    // Every click of the winning line reaches the record: the game is won
    // with as many moves as were played, and the statistics say so.
    void aGameWonThroughTheWindowIsRecordedAndCounted()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        QCOMPARE(line.verdict, solver::Verdict::Won);
        // An undo, a redo and a hint on the way, which a won game keeps too.
        play(line.moves[0]);
        command("assistUndo")->trigger();
        command("assistRedo")->trigger();
        command("assistHint")->trigger();
        for (std::size_t k = 1; k < line.moves.size(); ++k) play(line.moves[k]);
        QVERIFY(solver::positionOf(model()).won());
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3"}));

        const std::vector<record::GameSummary> recorded = games();
        QCOMPARE(recorded.size(), std::size_t(1));
        const record::GameSummary& game = recorded.front();
        QCOMPARE(game.result, record::Result::Won);
        QCOMPARE(game.moves, static_cast<int>(line.moves.size()));
        QCOMPARE(game.undos, 1);
        QCOMPARE(game.hints, 1);
        QVERIFY(game.ended.has_value());
        QVERIFY(*game.ended >= game.started);
        QCOMPARE(QString::fromStdString(game.deal.dealText), QString::fromStdString(model().dealText));
        QVERIFY(!game.deal.number.has_value());  // the scripted deal has none
        QVERIFY(!keptIn(h->recordFile));
        // Each move as the two clicks that made it, the undo and redo between.
        std::vector<record::Step> expected;
        auto moveStep = [](const solver::Move& m) {
            record::Step s;
            s.first = Hit::onCard(m.first);
            s.second = m.second;
            return s;
        };
        expected.push_back(moveStep(line.moves[0]));
        expected.push_back({record::Step::Kind::Undo, {}, {}, record::Mover::Player, 0});
        expected.push_back({record::Step::Kind::Redo, {}, {}, record::Mover::Player, 0});
        for (std::size_t k = 1; k < line.moves.size(); ++k) expected.push_back(moveStep(line.moves[k]));
        const std::optional<std::vector<record::Step>> steps =
            record::GameRecord::open(h->recordFile.toStdString()).record->stepsOf(game.id);
        QVERIFY(steps);
        QCOMPARE(steps->size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const record::Step& got = (*steps)[k];
            QVERIFY2(got.kind == expected[k].kind && got.mover == record::Mover::Player, qPrintable(QString::number(k)));
            if (got.kind == record::Step::Kind::Move)
                QVERIFY2(got.first == expected[k].first && got.second == expected[k].second,
                         qPrintable(QString::number(k)));
        }

        QString played, won, share, streaks, fewest;
        int listed = -1;
        withStatistics([&](StatsWindow& w) {
            played = label(w, "stat_all_played");
            won = label(w, "stat_all_won");
            share = label(w, "stat_all_share");
            fewest = label(w, "stat_all_fewest");
            streaks = label(w, "statsStreaks");
            listed = w.findChild<QTreeWidget*>("statsRecent")->topLevelItemCount();
        });
        QCOMPARE(played, QStringLiteral("1"));
        QCOMPARE(won, QStringLiteral("1"));
        QCOMPARE(share, QStringLiteral("100 %"));
        QCOMPARE(fewest, QString::number(line.moves.size()));
        QCOMPARE(streaks, uiText(TextId::RecordStreaks, Language::Russian, {"1", "1"}));
        QCOMPARE(listed, 1);
    }

    // Leaving a game for another deal gives it up, judged by what the mark
    // found of the table left; a deal only looked at is no game at all.
    void leavingAGameGivesItUp_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("markOn");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("result");
        const int unknown = static_cast<int>(record::Result::GivenUpUnknown);
        const int winnable = static_cast<int>(record::Result::GivenUpWinnable);
        QTest::newRow("new game, mark off") << "ig1" << 2 << false << 1 << unknown;
        QTest::newRow("deal anew, mark off") << "ig5" << 1 << false << 1 << unknown;
        QTest::newRow("new game, mark on") << "ig1" << 2 << true << 1 << winnable;
        QTest::newRow("no move made") << "ig1" << 0 << false << 0 << 0;
    }
    void leavingAGameGivesItUp()
    {
        QFETCH(QString, leaveBy);
        QFETCH(int, moves);
        QFETCH(bool, markOn);
        QFETCH(int, expected);
        QFETCH(int, result);
        h->open();
        h->window->assists()->setIndicatorOn(markOn);
        h->deal();
        const solver::SolveResult line = solveNow();
        QCOMPARE(line.verdict, solver::Verdict::Won);
        for (int k = 0; k < moves; ++k) play(line.moves[static_cast<std::size_t>(k)]);
        if (markOn)
            QTRY_VERIFY_WITH_TIMEOUT(solver::keptVerdict(h->window->assists()->history()).has_value(), kSearchWait);
        h->random.restart(otherSlots());
        h->window->action(qPrintable(leaveBy))->trigger();

        const std::vector<record::GameSummary> recorded = games();
        QCOMPARE(static_cast<int>(recorded.size()), expected);
        if (expected == 0) return;
        QCOMPARE(static_cast<int>(recorded.front().result), result);
        QCOMPARE(recorded.front().moves, moves);
        // The next deal's first move begins a game of its own.
        play(solveNow().moves.front());
        QCOMPARE(games().size(), std::size_t(2));
        QCOMPARE(games().back().result, record::Result::InPlay);
    }

    // A game left on quitting comes back on the next start, table and undo
    // history as they were, and goes on in the same row.
    void aGameLeftOnQuittingIsContinuedWhereItStood()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        for (std::size_t k = 0; k < 6; ++k) play(line.moves[k]);
        command("assistUndo")->trigger();
        command("assistUndo")->trigger();
        command("assistRedo")->trigger();
        // A click that only selects, left waiting, is no move.
        h->clickCard(line.moves[5].first);
        const TableModel left = model();
        const History history = h->window->assists()->history();
        QCOMPARE(history.movesMade(), std::size_t(5));
        QVERIFY(history.canRedo());
        h->quit();
        QCOMPARE(games().front().result, record::Result::Unfinished);

        h->dialogs.boxes.clear();
        h->open();
        // Nothing else of the start changes: no box, the table not dealt.
        QVERIFY(h->dialogs.boxes.empty());
        QCOMPARE(model().gameState, kNoDealYet);
        QAction* resume = command("recordContinue");
        QVERIFY(resume->isEnabled());
        auto* offer = h->window->findChild<QLabel*>("continueOffer");
        QVERIFY(offer->isVisible());
        QCOMPARE(h->window->menuBar()->cornerWidget(Qt::TopRightCorner), offer);
        resume->trigger();
        QVERIFY(!offer->isVisible());
        QCOMPARE(h->window->menuBar()->cornerWidget(Qt::TopRightCorner), h->window->assists()->indicator());
        QVERIFY(!resume->isEnabled());

        // The waiting selection is not kept (no move came of it); the tables are.
        QCOMPARE(left.selState, kCardSelected);
        const History& back = h->window->assists()->history();
        QCOMPARE(back.movesMade(), history.movesMade());
        QCOMPARE(back.canRedo(), history.canRedo());
        QCOMPARE(model(), history.table(history.movesMade()));
        for (std::size_t k = history.movesMade(); k-- > 0;) {
            command("assistUndo")->trigger();
            QCOMPARE(model(), history.table(k));
        }
        QVERIFY(!h->window->assists()->history().canUndo());
        command("assistRedo")->trigger();
        QCOMPARE(model(), history.table(1));

        // Its later steps go on in the same game.
        for (std::size_t k = 1; k < line.moves.size(); ++k) play(line.moves[k]);
        QVERIFY(solver::positionOf(model()).won());
        const std::vector<record::GameSummary> recorded = games();
        QCOMPARE(recorded.size(), std::size_t(1));
        QCOMPARE(recorded.front().result, record::Result::Won);
        QCOMPARE(recorded.front().moves, static_cast<int>(line.moves.size()));
        QVERIFY(!keptIn(h->recordFile));
    }

    // A kept game whose record no longer replays to a table is refused,
    // said in the window's language, and the window stays as it was.
    void aTamperedKeptGameIsRefused_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<int>("step");
        // The third move's target made its own card: a click that moves nothing.
        const QString move = "UPDATE steps SET second_kind = first_kind, second_a = first_a, second_b = first_b "
                             "WHERE seq = (SELECT MIN(seq) FROM steps) + 2";
        const QString deal = "UPDATE games SET deal_text = 'not a deal'";
        QTest::newRow("a move, Russian") << Language::Russian << move << 3;
        QTest::newRow("a move, English") << Language::English << move << 3;
        QTest::newRow("the deal, English") << Language::English << deal << 0;
    }
    void aTamperedKeptGameIsRefused()
    {
        QFETCH(Language, language);
        QFETCH(QString, tamper);
        QFETCH(int, step);
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        for (std::size_t k = 0; k < 4; ++k) play(line.moves[k]);
        h->quit();
        QVERIFY(keptIn(h->recordFile));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(h->recordFile.toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, tamper.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_changes(db), 1);
        sqlite3_close(db);

        if (language == Language::English) writeFile(h->file("ini.txt"), "1\r\n");
        h->dialogs.boxes.clear();
        h->open();
        const TableModel before = model();
        QVERIFY(command("recordContinue")->isEnabled());
        command("recordContinue")->trigger();
        QCOMPARE(h->dialogs.boxes.size(), std::size_t(1));
        QCOMPARE(h->lastBox(), uiText(TextId::RecordContinueRefused, language, {std::to_string(step)}));
        QCOMPARE(h->dialogs.boxes.back().language, language);
        QCOMPARE(model(), before);
        QVERIFY(!h->window->assists()->history().started());
    }

    // Mouse clicks, a drag and the presses the keys and a screen reader make
    // all reach the record as the clicks they stand for: the game continued
    // after a restart stands where they left it.
    void everyWayOfMovingIsRecorded()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        play(line.moves[0]);
        const solver::Move& dragged = line.moves[1];
        const QPoint from = pixelOf(model().left(dragged.first), model().top(dragged.first));
        const QPoint to = dragged.second.kind == Hit::Kind::Card
                              ? pixelOf(model().left(dragged.second.card), model().top(dragged.second.card))
                              : pixelOf(placeNumber(dragged.second.place).left, placeNumber(dragged.second.place).top);
        QTest::mousePress(h->window->table(), Qt::LeftButton, {}, from);
        for (int k = 1; k <= 4; ++k) QTest::mouseMove(h->window->table(), from + (to - from) * k / 4);
        QTest::mouseRelease(h->window->table(), Qt::LeftButton, {}, to);
        QCOMPARE(h->window->assists()->history().movesMade(), std::size_t(2));
        h->window->table()->press(Hit::onCard(line.moves[2].first));
        h->window->table()->press(line.moves[2].second);
        QCOMPARE(h->window->assists()->history().movesMade(), std::size_t(3));
        const TableModel left = model();
        h->quit();

        h->open();
        command("recordContinue")->trigger();
        QCOMPARE(model(), left);
    }

    // A window that ended without the quit question (as in a crash) leaves
    // its game to be continued too.
    void aGameLeftByACrashIsOfferedToo()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        play(line.moves[0]);
        play(line.moves[1]);
        const TableModel left = model();
        h->window.reset();
        QCOMPARE(games().front().result, record::Result::InPlay);

        h->open();
        QVERIFY(command("recordContinue")->isEnabled());
        command("recordContinue")->trigger();
        QCOMPARE(model(), left);
        QCOMPARE(games().size(), std::size_t(1));
    }

    // The corner is the mark's: the line shows only while the mark is off,
    // and gives the corner back when the mark is switched on.
    void theCornersLineGivesWayToTheMark()
    {
        h->open();
        h->deal();
        play(solveNow().moves.front());
        h->quit();

        h->open();
        QMenuBar* bar = h->window->menuBar();
        auto* offer = h->window->findChild<QLabel*>("continueOffer");
        QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), offer);
        h->window->assists()->setIndicatorOn(true);
        QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), h->window->assists()->indicator());
        QVERIFY(!offer->isVisible());
        QVERIFY(h->window->assists()->indicator()->isVisible());
        // The command stays while the game waits.
        QVERIFY(command("recordContinue")->isEnabled());
        h->quit();

        // With the mark on from the start, the line never takes the corner.
        h->open();
        bar = h->window->menuBar();
        QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), h->window->assists()->indicator());
        QVERIFY(!h->window->findChild<QLabel*>("continueOffer")->isVisible());
        QVERIFY(command("recordContinue")->isEnabled());
        h->window->assists()->setIndicatorOn(false);
    }

    // The player's first press anywhere ends the line; the game still waits.
    void theLineGoesAtTheFirstPress()
    {
        h->open();
        h->deal();
        play(solveNow().moves.front());
        h->quit();
        h->open();
        auto* offer = h->window->findChild<QLabel*>("continueOffer");
        QVERIFY(offer->isVisible());
        QTest::keyClick(h->window->table(), Qt::Key_Right);
        QVERIFY(!offer->isVisible());
        QCOMPARE(h->window->menuBar()->cornerWidget(Qt::TopRightCorner), h->window->assists()->indicator());
        QVERIFY(command("recordContinue")->isEnabled());
    }

    // A record that cannot be opened is said once, with its path, and the
    // game plays, wins and deals on.
    void anUnopenableRecordIsSaidOnceAndPlayGoesOn_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }
    void anUnopenableRecordIsSaidOnceAndPlayGoesOn()
    {
        QFETCH(Language, language);
        QVERIFY(QDir(h->recordDir->path()).mkdir("games.sqlite"));
        if (language == Language::English) writeFile(h->file("ini.txt"), "1\r\n");
        h->open();
        QCOMPARE(h->dialogs.boxes.size(), std::size_t(1));
        QVERIFY2(h->lastBox().contains(h->recordFile), qPrintable(h->lastBox()));
        QVERIFY(h->lastBox().startsWith(uiText(TextId::RecordCannotUse, language).left(12)));
        QCOMPARE(h->dialogs.boxes.back().language, language);
        QVERIFY(!command("recordStatistics")->isEnabled());
        QVERIFY(!command("recordContinue")->isEnabled());

        h->deal();
        const solver::SolveResult line = solveNow();
        play(line.moves[0]);
        h->window->action("ig1")->trigger();
        h->deal();
        for (const solver::Move& m : solveNow().moves) play(m);
        QVERIFY(solver::positionOf(model()).won());
        QCOMPARE(h->dialogs.boxes.size(), std::size_t(1));
        QCOMPARE(h->dialogs.windows, (std::vector<QString>{"Form3"}));
        QVERIFY(QFileInfo(h->recordFile).isDir());
    }

    // The two keys are the record's alone: no other command of the window,
    // in a menu or not, answers them.
    void theRecordsKeysTakeNoOtherCommandsKey()
    {
        h->open();
        for (const char* name : {"recordStatistics", "recordContinue"}) {
            const QKeySequence key = command(name)->shortcut();
            QVERIFY(!key.isEmpty());
            int owners = 0;
            for (const QAction* a : h->window->findChildren<QAction*>())
                owners += static_cast<int>(a->shortcuts().count(key));
            for (const QShortcut* s : h->window->findChildren<QShortcut*>()) owners += s->key() == key ? 1 : 0;
            QVERIFY2(owners == 1, qPrintable(key.toString()));
        }
    }

    // A record that fails while the game plays is said once, however many
    // writes fail after it, and play goes on.
    void aRecordThatFailsLaterIsSaidOnce()
    {
        h->open();
        h->deal();
        const solver::SolveResult line = solveNow();
        play(line.moves[0]);
        QCOMPARE(games().size(), std::size_t(1));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(h->recordFile.toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "DROP TABLE steps", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Each failed write is found before the next is asked.
        for (std::size_t k = 1; k < 4; ++k) {
            play(line.moves[k]);
            h->window->recorder()->reading();
        }
        h->window->action("ig1")->trigger();
        for (int k = 0; k < 2; ++k) {
            play(solveNow().moves.front());
            h->window->recorder()->reading();
        }
        QCOMPARE(h->dialogs.boxes.size(), std::size_t(1));
        QVERIFY2(h->lastBox().contains(h->recordFile), qPrintable(h->lastBox()));
        QCOMPARE(h->window->assists()->history().movesMade(), std::size_t(2));
    }

    // "Play this deal again" lays out the deal of the row chosen: a
    // numbered one by its number, a loaded layout by its text.
    void aRecentGameCanBePlayedAgain()
    {
        h->open();
        h->window->playDeal(4242);
        const TableModel numbered = model();
        play(solveNow().moves.front());
        h->deal(otherSlots());
        const std::string otherText = model().dealText;
        play(solveNow().moves.front());
        h->deal(rotatedSlots());
        QCOMPARE(games().size(), std::size_t(2));

        auto chooseRow = [&](int row) {
            withStatistics([row](StatsWindow& w) {
                auto* list = w.findChild<QTreeWidget*>("statsRecent");
                QCOMPARE(list->topLevelItemCount(), 2);
                auto* again = w.findChild<QPushButton*>("statsPlayAgain");
                QVERIFY(!again->isEnabled());
                list->setCurrentItem(list->topLevelItem(row));
                QVERIFY(again->isEnabled());
                QTest::mouseClick(again, Qt::LeftButton);
            });
        };
        chooseRow(1);  // the older: the numbered deal
        QCOMPARE(model().dealText, numbered.dealText);
        QCOMPARE(h->window->deals()->number(), std::optional<DealNumber>(4242));
        QVERIFY(model().deck == numbered.deck);
        chooseRow(0);  // the newer, whose deal had no number
        QCOMPARE(model().dealText, otherText);
        QVERIFY(tableShowsDeal(model(), otherSlots()));
        QVERIFY(!h->window->deals()->number().has_value());
    }

    // The reset asks first; a No keeps everything, a Yes keeps a copy.
    void resetAsksAndKeepsTheOldFile()
    {
        h->open();
        h->deal();
        play(solveNow().moves.front());
        h->window->action("ig1")->trigger();
        QCOMPARE(games().size(), std::size_t(1));
        const QStringList before = QDir(h->recordDir->path()).entryList(QDir::Files);

        h->dialogs.answers = {BoxAnswer::No};
        withStatistics([](StatsWindow& w) { QTest::mouseClick(w.findChild<QPushButton*>("statsReset"), Qt::LeftButton); });
        QCOMPARE(h->dialogs.boxes.back().style, BoxStyle::YesNoQuestion);
        QVERIFY(h->lastBox().contains(h->recordFile));
        QCOMPARE(games().size(), std::size_t(1));

        QString playedAfter;
        h->dialogs.answers = {BoxAnswer::Yes};
        withStatistics([&](StatsWindow& w) {
            QTest::mouseClick(w.findChild<QPushButton*>("statsReset"), Qt::LeftButton);
            playedAfter = label(w, "stat_all_played");
        });
        QCOMPARE(playedAfter, QStringLiteral("0"));
        QVERIFY(games().empty());
        QStringList copies = QDir(h->recordDir->path()).entryList({"games.sqlite.old*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        const std::vector<record::GameSummary> old = gamesIn(h->recordDir->filePath(copies.front()));
        QCOMPARE(old.size(), std::size_t(1));
        QVERIFY(before.contains("games.sqlite"));
    }

    // The window fits the smallest screen the game runs on, in both
    // languages, and no label is cut: each has the room it asks for.
    void theStatisticsWindowFitsAndCutsNoLabel_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }
    void theStatisticsWindowFitsAndCutsNoLabel()
    {
        QFETCH(Language, language);
        if (language == Language::English) writeFile(h->file("ini.txt"), "1\r\n");
        h->open();
        // Enough games for a full list and the widest figures.
        {
            record::GameRecord::Opened opened = record::GameRecord::open(h->recordFile.toStdString());
            QVERIFY(opened.record);
            record::Step step;
            step.first = Hit::onPlace(5);
            step.second = Hit::onPlace(6);
            for (int k = 0; k < 60; ++k) {
                record::DealFacts facts;
                facts.dealText = "x";
                facts.number = 4'000'000'000u + static_cast<std::uint32_t>(k);
                facts.verdict = solver::Verdict::Won;
                facts.difficulty = static_cast<solver::Difficulty>(k % 3);
                const auto game = opened.record->startGame(facts, 1'700'000'000 + k * 1000, step);
                QVERIFY(game);
                QVERIFY(opened.record->finish(*game, k % 4 ? record::Result::GivenUpWinnable : record::Result::Won,
                                              1'700'000'000 + k * 1000 + 3599));
            }
        }
        QStringList cut;
        QSize size;
        QString title;
        withStatistics([&](StatsWindow& w) {
            size = w.size();
            title = w.windowTitle();
            for (const QLabel* l : w.findChildren<QLabel*>()) {
                if (l->sizeHint().width() > l->width() || l->sizeHint().height() > l->height())
                    cut << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                               .arg(l->objectName(), l->text())
                               .arg(l->width())
                               .arg(l->height())
                               .arg(l->sizeHint().width())
                               .arg(l->sizeHint().height());
                if (l->objectName().startsWith("stat_"))
                    QVERIFY2(l->accessibleName().endsWith(l->text()), qPrintable(l->accessibleName()));
            }
            for (const QPushButton* b : w.findChildren<QPushButton*>())
                if (b->sizeHint().width() > b->width()) cut << b->text();
            const auto* strip = w.findChild<QWidget*>("statsStrip");
            QVERIFY(strip->accessibleName().contains(uiText(TextId::ResultWon, language)));
        });
        QVERIFY2(size.width() <= 800 && size.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QVERIFY2(title.endsWith(uiText(TextId::RecordTitle, language)), qPrintable(title));
    }
};

QTEST_MAIN(RecordTest)
#include "record_test.moc"
