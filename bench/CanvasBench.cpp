// The canvas's fills against QImage::fill of the same pixels: a solid flood
// fill of an open 2000 by 2000 region (target: at most 4 times the fill) and
// a whole-picture rectangle fill, the surface's Clear (at most 1.2 times),
// and a line of the widest pen from corner to corner of the 32-bit plane,
// whose work is bounded by the picture: about one fill of it.
#include "FillBaseline.h"
#include "toolkit/canvas/TCanvas.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <climits>

using namespace toolkit;

namespace {

// Two colours taken in turn, so no run finds its work already done.
constexpr TColor colors[] = {clRed, clLime};

// All of the picture on the screen, as in a maximised window: every page is
// then held and filled, never given back.
void shownAll(TCanvas& canvas)
{
    canvas.showPicture(canvas.clipRect());
}

void BM_QImageFill_2000x2000(benchmark::State& state)
{
    fillBaseline(state, 2000, 2000);
}
BENCHMARK(BM_QImageFill_2000x2000)->Unit(benchmark::kMicrosecond);

void BM_FloodFillSolid_2000x2000(benchmark::State& state)
{
    TCanvas canvas;
    canvas.createPicture(2000, 2000);
    shownAll(canvas);
    canvas.setBrushStyle(TBrushStyle::Solid);
    size_t turn = 0;
    for (auto _ : state) {
        canvas.setBrushColor(colors[turn++ & 1]);
        canvas.floodFill(1000, 1000, clBlack, TFillStyle::Border);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloodFillSolid_2000x2000)->Unit(benchmark::kMicrosecond);

void BM_QImageFill_3840x2160(benchmark::State& state)
{
    fillBaseline(state, 3840, 2160);
}
BENCHMARK(BM_QImageFill_3840x2160)->Unit(benchmark::kMicrosecond);

void BM_CanvasClear_3840x2160(benchmark::State& state)
{
    TCanvas canvas;
    canvas.createPicture(3840, 2160);
    shownAll(canvas);
    canvas.setBrushStyle(TBrushStyle::Solid);
    size_t turn = 0;
    for (auto _ : state) {
        canvas.setBrushColor(colors[turn++ & 1]);
        canvas.fillRect(canvas.clipRect());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasClear_3840x2160)->Unit(benchmark::kMicrosecond);

void BM_WidestPenLine_3840x2160(benchmark::State& state)
{
    TCanvas canvas;
    canvas.createPicture(3840, 2160);
    shownAll(canvas);
    canvas.setPenWidth(INT_MAX);
    size_t turn = 0;
    for (auto _ : state) {
        canvas.setPenColor(colors[turn++ & 1]);
        canvas.moveTo(INT_MIN, INT_MIN);
        canvas.lineTo(INT_MAX, INT_MAX);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WidestPenLine_3840x2160)->Unit(benchmark::kMicrosecond);

} // namespace
