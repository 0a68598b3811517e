// A step of a window being resized: the table laid out for the new size and
// painted whole, offscreen, at about 1, 2 and 3 times its own size. A step to
// a size whose cards are a pixel larger draws all 54 pictures from their
// SVG; a step that keeps the cards' size (a few pixels more felt) finds them
// drawn already.
//
//   ravo_resize_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "table/deal.h"
#include "table/design_layout.h"
#include "ui/table/table_pixels.h"
#include "ui/table/table_view.h"

namespace {

using namespace ravo;

class InOrder : public RandomSource {
public:
    void seedFromClock() override {}
    double uniform() override { return (next_++ % 48 + 0.5) / 48.0; }

private:
    int next_ = 0;
};

QSize tableAt(double factor)
{
    const QSize seed = tablePixelSize();
    return {int(std::lround(seed.width() * factor)), int(std::lround(seed.height() * factor))};
}

// Steps through `sizes` in turn, each a resize and a whole repaint.
void resizeSteps(benchmark::State& state, const std::vector<QSize>& sizes)
{
    TableModel model;
    InOrder order;
    start(model);
    rasklad(model, order);
    TableView view(model);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    view.tableChanged();
    std::size_t k = 0;
    QImage image;
    for (auto _ : state) {
        const QSize size = sizes[k++ % sizes.size()];
        view.resize(size);
        QCoreApplication::sendPostedEvents();
        if (image.size() != size) {
            state.PauseTiming();
            image = QImage(size, QImage::Format_RGB32);
            state.ResumeTiming();
        }
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (view.size() != sizes[(k - 1) % sizes.size()]) state.SkipWithError("the view was not resized");
    state.counters["factor"] = view.scale().factor();
    state.counters["card_w"] = view.scale().cardSize().width();
}

// Four sizes whose cards differ by a pixel: with two sizes' pictures kept,
// every step draws its pictures afresh.
void BM_ResizeToNewCardSize(benchmark::State& state)
{
    const double factor = state.range(0) / 100.0;
    std::vector<QSize> sizes;
    for (int k = 0; k < 4; ++k) sizes.push_back(tableAt(factor + 0.02 * k));
    resizeSteps(state, sizes);
}
BENCHMARK(BM_ResizeToNewCardSize)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

// Two sizes a few pixels apart with the same cards: only the felt grows.
void BM_ResizeKeepingCardSize(benchmark::State& state)
{
    const QSize size = tableAt(state.range(0) / 100.0);
    resizeSteps(state, {size, size + QSize(0, 4)});
}
BENCHMARK(BM_ResizeKeepingCardSize)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
