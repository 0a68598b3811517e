// How long closing the main window takes while a search is under way: a hint
// asked on a table whose search runs long, the "can I still win?" mark asked
// on it, and, for comparison, no search at all. Each run is a fresh window
// on the offscreen platform; the time is from the close to the window's end
// (the game's own end: its last window closed, it is destroyed).
//
//   ravo_close_bench [RUNS]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "long_search.h"
#include "scripted_random.h"
#include "ui/assists/assists_controller.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"
#include "ui/windows/form2.h"

namespace {

using namespace ravo;
using namespace ravo::testing;

enum class Busy { Nothing, Hint, Mark };

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

// One window: the long table played by its clicks, the search asked, then
// the close; the milliseconds, or a negative number when the search was not
// under way at the close (the figure would mean nothing).
double closeMs(Busy busy)
{
    QTemporaryDir dir;
    FakeDialogs dialogs;
    ScriptedRandom random;
    auto window = std::make_unique<Form2>(dialogs, random, dir.path().toStdString());
    window->show();
    random.restart(longSearchSlots());
    window->action("ig1")->trigger();
    TableView* table = window->table();
    for (const solver::Move& move : longSearchMoves()) {
        table->press(Hit::onCard(move.first));
        table->press(move.second);
    }
    AssistsController* assists = window->assists();
    if (busy == Busy::Hint) window->findChild<QAction*>("assistHint")->trigger();
    if (busy == Busy::Mark) assists->setIndicatorOn(true);
    wait(200);
    const QString deciding = uiText(TextId::IndicatorDeciding, Language::Russian);
    const bool underWay = busy == Busy::Nothing || (busy == Busy::Hint && assists->searching()) ||
                          (busy == Busy::Mark && assists->indicator()->text() == deciding);

    dialogs.answers = {BoxAnswer::Yes};
    QElapsedTimer timer;
    timer.start();
    window->close();
    window.reset();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return underWay ? ms : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The mark's switch is kept in the settings: a folder of this run's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    struct Case {
        const char* name;
        Busy busy;
    };
    for (const Case& c : {Case{"no search", Busy::Nothing}, Case{"hint searching", Busy::Hint},
                          Case{"mark searching", Busy::Mark}}) {
        std::vector<double> ms;
        std::printf("close, %-15s", c.name);
        for (int r = 0; r < runs; ++r) {
            const double took = closeMs(c.busy);
            if (took < 0) {
                std::printf("  (the search was over before the close: the table no longer searches long)\n");
                return 1;
            }
            ms.push_back(took);
            std::printf(" %8.1f", took);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("   median %.1f ms\n", ms[ms.size() / 2]);
        std::fflush(stdout);
    }
    return 0;
}
