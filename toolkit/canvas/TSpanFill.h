#pragma once
// The flood fill: a scanline span fill that keeps its pending spans on an
// explicit stack (no recursion: a large region must not blow the stack) and
// marks what it has reached in a bitmap kept between fills.
#include "toolkit/canvas/CanvasStyles.h"
#include "toolkit/canvas/TKnownBlock.h"
#include "toolkit/canvas/TPicture.h"
#include "toolkit/canvas/TReachedPixels.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

namespace toolkit {

class TSpanFill {
public:
    // From the seed (x, y), which lies on the picture: with fsBorder the
    // 4-connected pixels up to those of `key`, with fsSurface the connected
    // pixels of `key`. A solid brush paints them all with `brush` (an RGB32
    // pixel), a hatched one only those on its lines. A seed that stops the
    // fill changes nothing. Returns the box of the pixels it painted (empty
    // when none), for the canvas to show them again.
    QRect fill(const TPicture::TRows& rows, int x, int y, uint32_t key, TFillStyle style, uint32_t brush, bool solid);

    // The rectangle this filled last, while the canvas has drawn nothing
    // else in it; the canvas tells it of everything else it draws.
    TKnownBlock& known() { return known_; }

    // Called before the pending spans' storage grows, which is where a fill
    // runs out of memory. Tests throw from it to check that a fill cut short
    // leaves nothing behind for the next one.
    void setBeforeGrowth(std::function<void()> hook) { beforeGrowth_ = std::move(hook); }

    // Whether the scans and the canvas's other inner loops run on AVX2
    // vectors where the processor has them (the default) or on SSE2 ones;
    // tests check both.
    static void allowWideScans(bool allow);
    static bool usesWideScans();

    // A pending span: row y, entered from row y - dy over [x1, x2].
    struct TSpan {
        int x1;
        int x2;
        int y;
        int dy;
    };

private:
    template <bool Solid, bool Wide, typename Region>
    void walk(const TPicture::TRows& rows, int seedX, int seedY, const Region& region, uint32_t brush);
    void growPending();
    template <typename Region>
    bool fillKnown(const TPicture::TRows& rows, int x, int y, const Region& region, uint32_t brush, bool solid);

    TKnownBlock known_;
    TReachedPixels reached_;
    std::vector<TSpan> pending_;
    std::function<void()> beforeGrowth_;
};

} // namespace toolkit
