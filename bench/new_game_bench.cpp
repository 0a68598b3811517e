// How long New game takes, from the command to the laid-out table, with
// "Only deals that can be won" on, for each difficulty, and with it off as
// the game deals from the clock. Offscreen, one window each; the player
// presses New game again after `pause` ms (a player looking at the deal),
// so that the deals prepared in the background are what is measured; with a
// pause of 0 every New game follows the last at once, the worst a player
// can do.
//
//   ravo_new_game_bench [DEALS [PAUSE_MS [bands]]]
//
// With "bands", only the three difficulties are measured.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "fake_dialogs.h"
#include "table/deal_random.h"
#include "ui/deals/deal_choices.h"
#include "ui/toolkit/user_settings.h"
#include "ui/windows/form2.h"

namespace {

using namespace ravo;

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void measure(const char* name, bool winnableOnly, const char* difficulty, int deals, int pauseMs)
{
    {
        QSettings settings = userSettings();
        settings.setValue("deals/winnableOnly", winnableOnly);
        settings.setValue("deals/difficulty", difficulty);
    }
    QTemporaryDir dir;
    testing::FakeDialogs dialogs;
    DealRandom random = DealRandom::fromClock();
    auto window = std::make_unique<Form2>(dialogs, random, dir.path().toStdString());
    window->show();
    wait(pauseMs);
    std::vector<double> ms;
    QElapsedTimer t;
    for (int k = 0; k < deals; ++k) {
        const std::string before = window->model().dealText;
        t.start();
        window->action("ig1")->trigger();
        while (window->model().dealText == before || window->deals()->waiting()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        wait(pauseMs);
    }
    std::printf("%-16s %5d deals: median %8.3f ms, 99th percentile %8.3f ms, worst %8.3f ms\n", name, deals,
                quantile(ms, 0.5), quantile(ms, 0.99), quantile(ms, 1.0));
    std::fflush(stdout);
    dialogs.answers = {BoxAnswer::Yes};
    window->close();
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int pauseMs = argc > 2 ? std::atoi(argv[2]) : 200;
    std::printf("New game, %d ms between games (%u threads prepare deals)\n", pauseMs,
                solver::DealPreparer::defaultThreads());
    const bool bandsOnly = argc > 3 && std::string_view(argv[3]) == "bands";
    if (!bandsOnly) {
        measure("any deal", false, "any", deals, pauseMs);
        measure("winnable", true, "any", deals, pauseMs);
    }
    measure("winnable easy", true, "easy", deals, pauseMs);
    measure("winnable medium", true, "medium", deals, pauseMs);
    measure("winnable hard", true, "hard", deals, pauseMs);
    return 0;
}
