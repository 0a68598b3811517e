// The load dialog over a large save.txt: how long until it is on screen
// with the first layout shown, what a step costs, and how much memory it
// takes beyond what the program held before.
//
//   ravo_load_dialog_bench [--benchmark_filter=...]
//
// The files are written once into a temporary folder (RAVO_BENCH_DIR to
// choose another) and read from the page cache, as a save.txt the player
// uses is.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "storage/data_files.h"
#include "storage/load_browser.h"
#include "storage/save_line.h"
#include "table/deal_text.h"
#include "ui/windows/form5.h"
#include "ui/toolkit/qt_dialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace ravo;

enum Shape {
    Layouts,    // lines as the game saves them, names of 5 to 12 letters
    LongNames,  // names of 60 KB
    Unusable,   // lines that cannot be taken apart, then one layout
};

std::string dealOf(int shift)
{
    CardGrid<std::int16_t> deck;
    forEachDealtCard([&](CardId c) {
        deck[c] = static_cast<std::int16_t>((dealIndex(c) + shift) % kDealtCardCount + 1);
    });
    return formatDealText(deck);
}

fs::path benchRoot()
{
    static const fs::path root = [] {
        const char* chosen = std::getenv("RAVO_BENCH_DIR");
        fs::path dir = chosen != nullptr ? fs::path(chosen) : fs::temp_directory_path() / "ravo-load-dialog-bench";
        fs::create_directories(dir);
        return dir;
    }();
    return root;
}

// A folder whose save.txt has `lines` lines of the shape; made once.
const fs::path& folderFor(Shape shape, long lines)
{
    static std::map<std::pair<int, long>, fs::path> made;
    auto [at, fresh] = made.try_emplace({shape, lines});
    if (!fresh) return at->second;
    const fs::path dir = benchRoot() / ("shape" + std::to_string(shape) + "-" + std::to_string(lines));
    fs::create_directories(dir);
    const fs::path save = dir / kSaveFile;
    std::ofstream out(save, std::ios::binary | std::ios::trunc);
    std::string buffer;
    for (long i = 0; i < lines; ++i) {
        switch (shape) {
        case Layouts:
            buffer += makeSaveLine(dealOf(static_cast<int>(i % 48)),
                                   "layout" + std::to_string(i).substr(0, static_cast<std::size_t>(1 + i % 6)));
            break;
        case LongNames:
            buffer += makeSaveLine(dealOf(static_cast<int>(i % 48)), std::string(60 * 1024, 'a' + i % 26));
            break;
        case Unusable:
            buffer += i + 1 < lines ? dealOf(static_cast<int>(i % 48)) + " no name here"
                                    : makeSaveLine(dealOf(0), "the only one");
            break;
        }
        buffer += "\r\n";
        if (buffer.size() > (1 << 20)) {
            out << buffer;
            buffer.clear();
        }
    }
    out << buffer;
    out.close();
    std::ofstream(dir / kIniFile) << "2\r\n";
    at->second = dir;
    return at->second;
}

long statusField(const char* field)  // kB, from /proc/self/status
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// Memory freed by the last round handed back to the system, and the peak
// resident memory set back to what is resident now; returns that, in kB.
long residentNow(benchmark::State& state)
{
    state.PauseTiming();
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long now = statusField("VmRSS:");
    state.ResumeTiming();
    return now;
}

void setFigures(benchmark::State& state, const fs::path& dir, long peakKb, long rssBeforeKb)
{
    state.counters["file_MB"] = static_cast<double>(fs::file_size(dir / kSaveFile)) / 1e6;
    state.counters["extra_peak_MB"] = static_cast<double>(peakKb - rssBeforeKb) / 1024.0;
}

// Opening the dialog's logic and showing the first layout, as Next does.
void BM_OpenAndShowFirst(benchmark::State& state)
{
    const fs::path& dir = folderFor(static_cast<Shape>(state.range(0)), state.range(1));
    long peak = 0, before = 0;
    for (auto _ : state) {
        before = residentNow(state);
        LoadBrowser browser(dir);
        browser.open();
        browser.next();
        benchmark::DoNotOptimize(browser.fields().shownName.data());
        peak = statusField("VmHWM:");
        browser.quit();
        browser.close();
    }
    setFigures(state, dir, peak, before);
}

// The real dialog, offscreen: made, shown and painted, then Next pressed.
void BM_DialogOnScreen(benchmark::State& state)
{
    const fs::path& dir = folderFor(static_cast<Shape>(state.range(0)), state.range(1));
    QtDialogs dialogs;
    long peak = 0, before = 0;
    for (auto _ : state) {
        before = residentNow(state);
        Form5 dialog(dialogs, dir);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.grab());
        state.PauseTiming();
        peak = statusField("VmHWM:");
        state.ResumeTiming();
    }
    setFigures(state, dir, peak, before);
}

// Every layout stepped through with Next, then back with Previous: the
// time of one step, on average.
void BM_StepThroughAll(benchmark::State& state)
{
    const fs::path& dir = folderFor(static_cast<Shape>(state.range(0)), state.range(1));
    long steps = 0;
    for (auto _ : state) {
        LoadBrowser browser(dir);
        browser.open();
        while (browser.next() == BrowseNotice::None) ++steps;
        while (browser.previous() == BrowseNotice::None) ++steps;
        browser.quit();
        browser.close();
    }
    state.counters["step"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

void shapes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"shape", "lines"});
    for (const long lines : {1000L, 100000L, 1000000L}) b->Args({Layouts, lines});
    b->Args({LongNames, 1000});
    b->Args({Unusable, 1000000});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenAndShowFirst)->Apply(shapes);
BENCHMARK(BM_DialogOnScreen)->Apply(shapes);
BENCHMARK(BM_StepThroughAll)->Args({Layouts, 100000})->Args({LongNames, 1000})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    if (std::getenv("RAVO_BENCH_DIR") == nullptr) fs::remove_all(benchRoot(), ignored);
    return 0;
}
