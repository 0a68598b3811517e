// Moves that travel, frame by frame: how many frames a slide shows, how far
// apart they come, what each costs the processor, and how much of the table
// each repaints. The window is a real top-level one on the platform given
// (offscreen unless QT_QPA_PLATFORM says otherwise, xcb under Xvfb).
//
//   ravo_slide_bench [slides per case, 20 by default]
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "play/table_click.h"
#include "solver/play_move.h"
#include "solver/position.h"
#include "solver/send_home.h"
#include "table/deal.h"
#include "table/design_layout.h"
#include "ui/table/card_slide.h"
#include "ui/table/table_view.h"

namespace {

using namespace ravo;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Every paint of the view: when it ended, the processor time by then, its area.
class FrameLog : public QObject {
public:
    struct Frame {
        double wallMs, cpuMs;
        long long pixels;
    };
    std::vector<Frame> frames;
    QElapsedTimer wall;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        long long pixels = 0;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += static_cast<long long>(r.width()) * r.height();
        pending_ = pixels;
        return false;
    }
    // Called after the paint returned (from the view's own paint end).
    void painted() { frames.push_back({static_cast<double>(wall.nsecsElapsed()) / 1e6, threadCpuMs(), pending_}); }

private:
    long long pending_ = 0;
};

class TimedView : public TableView {
public:
    TimedView(const TableModel& model, FrameLog& log) : TableView(model), log_(log) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        TableView::paintEvent(event);
        log_.painted();
    }

private:
    FrameLog& log_;
};

struct Figures {
    std::vector<double> cpu, gap;
    std::vector<long long> pixels;
    int slides = 0;
    int frames = 0;
    double slideMs = 0;
};

void report(const char* name, Figures& f, long long tablePixels)
{
    auto mean = [](const auto& v) {
        double s = 0;
        for (auto x : v) s += static_cast<double>(x);
        return v.empty() ? 0.0 : s / static_cast<double>(v.size());
    };
    auto pct = [](std::vector<double> v, double p) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
    };
    const double perSlide = static_cast<double>(f.frames) / std::max(f.slides, 1);
    std::printf("%-22s slides %3d  frames/slide %5.1f  fps %5.1f  gap ms mean %5.1f p95 %5.1f  "
                "cpu ms/frame mean %5.3f p95 %5.3f max %5.3f  repainted %4.1f%% of the table\n",
                name, f.slides, perSlide, perSlide / (f.slideMs / f.slides / 1000.0), mean(f.gap), pct(f.gap, 0.95),
                mean(f.cpu), pct(f.cpu, 0.95), pct(f.cpu, 1.0), 100.0 * mean(f.pixels) / static_cast<double>(tablePixels));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int slides = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // The deal that plays out suit by suit: its first cards go home one at
    // a time, and all of them at once make the largest step there is.
    TableModel model = dealtTable([] {
        CardGrid<std::int16_t> deck;
        for (int r = 1; r <= 4; ++r) {
            for (int c = 2; c <= 6; ++c) deck[CardId{r, c}] = static_cast<std::int16_t>(10 * (r - 1) + (c - 1));
            for (int c = 7; c <= 11; ++c) deck[CardId{r, c}] = static_cast<std::int16_t>(10 * (r - 1) + 10 - (c - 7));
            deck[CardId{r, 12}] = static_cast<std::int16_t>(40 + r);
            deck[CardId{r, 13}] = static_cast<std::int16_t>(49 - r);
        }
        return deck;
    }());
    const TableModel dealt = model;
    FrameLog log;
    TimedView view(model, log);
    view.slide().setOn(true);
    view.show();
    view.installEventFilter(&log);
    log.wall.start();
    const long long tablePixels = static_cast<long long>(view.width()) * view.height();
    std::printf("platform %s, table %dx%d, slide %d ms, frame timer %d ms\n", qPrintable(QApplication::platformName()),
                view.width(), view.height(), CardSlide::kDefaultMilliseconds, CardSlide::kFrameMilliseconds);

    const std::vector<solver::Move> home = solver::sendHomeLine(solver::positionOf(dealt));
    struct Case {
        const char* name;
        std::function<void()> step;  // changes the model; the view is told after
    };
    // The king of clubs from the bottom row to its foundation: the longest way.
    TableModel beforeKing = dealt;
    for (std::size_t k = 0; k + 1 < home.size(); ++k) solver::playMove(beforeKing, home[k]);
    TableModel afterTwelve = dealt;
    for (std::size_t k = 0; k < 12; ++k) solver::playMove(afterTwelve, home[k]);
    std::size_t next = 0;
    const std::vector<Case> cases{
        {"one card, short way", [&] {
             if (next == home.size()) {
                 model = dealt;
                 next = 0;
             }
             solver::playMove(model, home[next++]);
         }},
        {"one card, long way", [&] {
             model = beforeKing;
             view.slide().finish();
             view.slide().setOn(false);
             view.tableChanged();
             view.slide().setOn(true);
             solver::playMove(model, home.back());
         }},
        {"twelve cards at once", [&] {
             // Twelve moves taken back in one step, as the way back does.
             model = afterTwelve;
             view.slide().setOn(false);
             view.tableChanged();
             view.slide().setOn(true);
             model = dealt;
         }},
    };
    for (const Case& c : cases) {
        Figures f;
        model = dealt;
        next = 0;
        view.slide().setOn(false);
        view.tableChanged();
        view.slide().setOn(true);
        for (int s = 0; s < slides; ++s) {
            c.step();
            view.tableChanged();
            QElapsedTimer slideTime;
            slideTime.start();
            // The paints of the step itself (the cards leaving) start the count.
            const std::size_t first = log.frames.size();
            const double cpuStart = threadCpuMs();
            const double wallStart = static_cast<double>(log.wall.nsecsElapsed()) / 1e6;
            while (view.slide().sliding() || slideTime.elapsed() < 20) app.processEvents(QEventLoop::WaitForMoreEvents);
            app.processEvents();
            f.slideMs += static_cast<double>(slideTime.nsecsElapsed()) / 1e6;
            double cpuBefore = cpuStart, wallBefore = wallStart;
            for (std::size_t k = first; k < log.frames.size(); ++k) {
                f.cpu.push_back(log.frames[k].cpuMs - cpuBefore);
                if (k > first) f.gap.push_back(log.frames[k].wallMs - wallBefore);
                f.pixels.push_back(log.frames[k].pixels);
                cpuBefore = log.frames[k].cpuMs;
                wallBefore = log.frames[k].wallMs;
            }
            f.frames += static_cast<int>(log.frames.size() - first);
            ++f.slides;
        }
        report(c.name, f, tablePixels);
    }
    return 0;
}
