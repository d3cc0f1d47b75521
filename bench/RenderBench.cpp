// The board rendering against QImage::fill of the same pixels: a whole
// board at zoom 40 on a 3840 by 2160 picture, every colouring on (at most 2
// times the fill of the picture: a guard, not a chase). One cell's redraw is
// shown beside it as a plain figure, with no target: a jump draws four.
#include "FillBaseline.h"
#include "drawing/MyImageU.h"
#include "render/TBoardRenderer.h"
#include "game/StartPositions.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

struct ZoomedBoard {
    // Shown: the part of the picture on the screen, whose pages a Clear
    // keeps; the rest it gives back (all of it by default, as maximised).
    explicit ZoomedBoard(int width, int height, QRect shown = QRect())
    {
        parent.resize(width, height);
        image = new TMyImage(&parent); // owned by parent
        image->SetUnitSize(40);
        image->SetFontSize(40);
        image->ScaleAxes(1, -1);
        image->SetOrigin(width / 2, height / 2);
        // All of it on the screen, as in a maximised window: every page of
        // the picture held, none given back by a Clear.
        toolkit::TCanvas& canvas = image->canvas();
        canvas.showPicture(shown.isNull() ? canvas.clipRect() : shown);
        board = game::StartPositions[5];
        options.pegParity = options.downLeftCells = options.downRightCells = true;
    }

    QWidget parent;
    TMyImage* image = nullptr;
    game::TBoardCells board;
    render::TColouringOptions options;
    render::TBoardRenderer renderer{board, options};
};

// The 3840 by 2160 baseline is BM_QImageFill_3840x2160, beside the canvas
// figures in the same program.

void BM_RedrawBoard_Zoom40_3840x2160(benchmark::State& state)
{
    ZoomedBoard b(3840, 2160);
    for (auto _ : state) {
        b.renderer.RedrawBoard(*b.image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawBoard_Zoom40_3840x2160)->Unit(benchmark::kMicrosecond);

// The same picture, made for a maximised window, seen through the normal
// window: the board centred on what it shows, the rest given back by each
// Clear.
void BM_RedrawBoard_Zoom40_3840x2160_NormalWindowShown(benchmark::State& state)
{
    ZoomedBoard b(3840, 2160, QRect(0, 0, 910, 535));
    b.image->SetOrigin(455, 267);
    for (auto _ : state) {
        b.renderer.RedrawBoard(*b.image);
        b.image->canvas().takeChangedRegion();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawBoard_Zoom40_3840x2160_NormalWindowShown)->Unit(benchmark::kMicrosecond);

void BM_DrawCell_Zoom40(benchmark::State& state)
{
    ZoomedBoard b(800, 800);
    b.renderer.RedrawBoard(*b.image);
    for (auto _ : state) {
        b.renderer.DrawCell(*b.image, 44, game::TCellLook::Normal);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawCell_Zoom40)->Unit(benchmark::kMicrosecond);

} // namespace
