#pragma once
// The flood fill: a scanline span fill that keeps its pending spans on an
// explicit stack (no recursion: a large region must not blow the stack) and
// marks what it has reached in a bitmap kept between fills.
#include "toolkit/canvas/CanvasStyles.h"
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

    // Called before the pending spans' storage grows, which is where a fill
    // runs out of memory. Tests throw from it to check that a fill cut short
    // leaves nothing behind for the next one.
    void setBeforeGrowth(std::function<void()> hook) { beforeGrowth_ = std::move(hook); }

    // A pending span: row y, entered from row y - dy over [x1, x2].
    struct TSpan {
        int x1;
        int x2;
        int y;
        int dy;
    };

    // Which pixels let the fill in: for fsBorder all but the key colour, for
    // fsSurface the key colour alone.
    struct TRegion {
        uint32_t key;
        bool isSurface;
        bool inside(uint32_t p) const { return (p == key) == isSurface; }
    };

private:
    void walk(const TPicture::TRows& rows, int seedX, int seedY, TRegion region, uint32_t brush, bool solid);
    void push(int x1, int x2, int y, int dy);
    void growPending();

    TReachedPixels reached_;
    std::vector<TSpan> pending_;
    std::function<void()> beforeGrowth_;
    int height_ = 0; // of the picture being filled
};

} // namespace toolkit
