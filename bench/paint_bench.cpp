// What painting the table costs, offscreen into an image: the whole table,
// and one click's repaint of what it changed; and a click from the mouse
// event to the pixels in the window's backing store.
//
//   ravo_paint_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRegion>

#include "play/table_click.h"
#include "table/deal.h"
#include "table/design_layout.h"
#include "targets/hits.h"
#include "ui/table/table_pixels.h"
#include "ui/table/table_view.h"

namespace {

using namespace ravo;

// Deals slot k to the k-th card: the 2 of hearts lies at slot 1, at the end
// of its row, where it can be selected.
class InOrder : public RandomSource {
public:
    void seedFromClock() override {}
    double uniform() override { return (next_++ % 48 + 0.5) / 48.0; }

private:
    int next_ = 0;
};

struct DealtTable {
    TableModel model;
    InOrder order;
    TableView view{model};
    QImage image{view.size(), QImage::Format_RGB32};
    Hit two;

    DealtTable()
    {
        start(model);
        rasklad(model, order);
        view.tableChanged();
        const CardId card{1, 2};
        two = hitTest(model, model.left(card) + 15, model.top(card) + 15);
    }
    // One click: the rules, the changed rectangles, and their repaint.
    QRegion click()
    {
        onTableClick(model, two);
        const QRegion changed = view.tableChanged();
        view.render(&image, changed.boundingRect().topLeft(), changed, QWidget::DrawChildren);
        return changed;
    }
};

void BM_PaintWholeTable(benchmark::State& state)
{
    DealtTable t;
    for (auto _ : state) {
        t.view.render(&t.image);
        benchmark::DoNotOptimize(t.image.constBits());
    }
}
BENCHMARK(BM_PaintWholeTable)->Unit(benchmark::kMicrosecond);

// Select, then deselect, the same card: each repaints one card's rectangle.
void BM_PaintOneClick(benchmark::State& state)
{
    DealtTable t;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        const QRegion changed = t.click();
        for (const QRect& r : changed) pixels += std::int64_t(r.width()) * r.height();
    }
    if (t.model.selState != 1 && t.model.selState != 2) state.SkipWithError("the click was not taken");
    state.counters["pixels_per_click"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintOneClick)->Unit(benchmark::kMicrosecond);

// A click as the window gets it: press and release events, the rules, the
// repaint into the shown window's backing store.
void BM_ClickInTheWindow(benchmark::State& state)
{
    DealtTable t;
    t.view.onClick = [&](const Hit& hit) {
        onTableClick(t.model, hit);
        t.view.tableChanged();
    };
    t.view.show();
    QCoreApplication::processEvents();
    const QPointF at = pixelOf(t.model.left({1, 2}), t.model.top({1, 2}));
    int selected = 0;
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, t.view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, t.view.mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(&t.view, &press);
        QApplication::sendEvent(&t.view, &release);
        QCoreApplication::processEvents();
        selected += t.model.selState == 2;
    }
    if (selected == 0) state.SkipWithError("the click never selected the card");
}
BENCHMARK(BM_ClickInTheWindow)->Unit(benchmark::kMicrosecond);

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
