// What the record of play costs the window's thread. A move: the click that
// makes it, from the press to the table shown, with the games recorded and
// without, over many moves of whole games won again and again (median,
// 90th and 99th percentile, worst), on the offscreen platform. The
// statistics window: from the command to the window filled, over records of
// 1 000, 10 000 and 100 000 games.
//
//   ravo_record_window_bench [MOVES]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "record/game_record.h"
#include "record/statistics.h"
#include "scripted_random.h"
#include "solver/position.h"
#include "solver/hint.h"
#include "solver/search.h"
#include "suit_by_suit.h"
#include "ui/stats/stats_window.h"
#include "ui/table/table_view.h"
#include "ui/windows/form2.h"

namespace {

using namespace ravo;
using namespace ravo::testing;

// Plain figures without a unit: main fills it with microseconds for the clicks and with
// milliseconds for the statistics window.
struct Spread {
    double median, p90, p99, worst;
};

// Takes its own copy, so sorting leaves the caller's samples in the order they were measured.
// There must be at least one sample.
Spread spreadOf(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    // The rank is rounded down to a real sample, with no interpolation: of 5 samples, 0.5 gives
    // index 2, and 0.9 gives 3.6, so index 3.
    auto at = [&](double q) { return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))]; };
    return {at(0.5), at(0.9), at(0.99), us.back()};
}

// Microseconds of each moving click, `moves` of them.
std::vector<double> moveTimes(bool recorded, int moves)
{
    // Declared before the window and so destroyed after it: the folder outlives the window that
    // works in it.
    QTemporaryDir dir;
    FakeDialogs dialogs;
    ScriptedRandom random;
    std::optional<std::filesystem::path> file;
    if (recorded) file = dir.filePath("games.sqlite").toStdString();
    Form2 window(dialogs, random, dir.path().toStdString(), file);
    window.show();
    std::vector<double> us;
    // The count is checked only between games. The last game is played to its end, so the result
    // can hold more than `moves` times.
    while (static_cast<int>(us.size()) < moves) {
        random.restart(suitBySuitSlots());
        window.action("ig1")->trigger();
        // Solved from the table just dealt and before the timer starts, so the search is not in
        // the figures. Without a winning line there would be nothing to replay.
        const solver::SolveResult line = solver::solve(solver::positionOf(window.model()), solver::kHintLimits);
        if (line.verdict != solver::Verdict::Won) std::abort();
        for (std::size_t k = 0; k < line.moves.size(); ++k) {
            const solver::Move& move = line.moves[k];
            // The first press picks the card up and is not timed; the press on the target below is
            // the one that makes the move.
            window.table()->press(Hit::onCard(move.first));
            QElapsedTimer t;
            t.start();
            window.table()->press(move.second);
            us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
            // Runs after the time is taken, so work the move leaves to the event loop is not
            // counted, nor does it pile up into the next move.
            QCoreApplication::processEvents();
        }
    }
    return us;
}

// A record of `count` finished games, of every result and difficulty.
void fillRecord(const std::filesystem::path& file, int count)
{
    record::GameRecord::Opened opened = record::GameRecord::open(file);
    if (!opened.record) std::abort();
    std::vector<record::KeptGame> games;
    games.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        record::KeptGame game;
        game.summary.deal.dealText = "deal";
        game.summary.deal.number = static_cast<std::uint32_t>(k + 1);
        // Every fifth game, from k = 0, is a lost deal and keeps its difficulty unset.
        game.summary.deal.verdict = k % 5 ? solver::Verdict::Won : solver::Verdict::Lost;
        if (k % 5) game.summary.deal.difficulty = static_cast<solver::Difficulty>(k % 3);
        game.summary.started = 1'700'000'000 + k * 600;
        // A game lasts 100 to 599 seconds and the starts are 600 apart, so each ends before the
        // next begins.
        game.summary.ended = game.summary.started + 100 + k % 500;
        game.summary.result = k % 3 ? record::Result::Won : record::Result::GivenUpWinnable;
        game.summary.moves = 60 + k % 40;
        games.push_back(std::move(game));
    }
    if (!opened.record->addPlayedGames(games)) std::abort();
}

double statisticsWindowMs(const std::filesystem::path& file)
{
    FakeDialogs dialogs;
    QElapsedTimer t;
    t.start();
    // Opening the record is part of the time. The record is declared before the window, which is
    // given a reference to it, and so is destroyed after it.
    record::GameRecord::Opened opened = record::GameRecord::open(file);
    StatsWindow window(dialogs, *opened.record, Language::English, QStringLiteral("Ravo"), 0);
    window.show();
    QCoreApplication::processEvents();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication is made, which picks the platform then; a platform already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::atoi(argv[1]) : 2000;

    std::printf("a move's click on the window's thread, %d moves (microseconds)\n", moves);
    std::printf("%-14s %9s %9s %9s %9s\n", "", "median", "p90", "p99", "worst");
    for (bool recorded : {false, true}) {
        const Spread s = spreadOf(moveTimes(recorded, moves));
        std::printf("%-14s %9.0f %9.0f %9.0f %9.0f\n", recorded ? "recorded" : "not recorded", s.median, s.p90, s.p99,
                    s.worst);
    }

    std::printf("\nthe statistics window, from opening the record to the window shown (ms)\n");
    for (int count : {1'000, 10'000, 100'000}) {
        // A new folder for each size, so every record starts empty.
        QTemporaryDir dir;
        const std::filesystem::path file = dir.filePath("games.sqlite").toStdString();
        fillRecord(file, count);
        std::vector<double> ms;
        // All five runs open the same filled file; the median printed is the third fastest.
        for (int run = 0; run < 5; ++run) ms.push_back(statisticsWindowMs(file));
        const Spread s = spreadOf(ms);
        std::printf("%7d games: median %7.1f  worst %7.1f\n", count, s.median, s.worst);
    }
    return 0;
}
