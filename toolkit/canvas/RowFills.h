#pragma once
// Writing runs of one picture row: a plain fill, a span combined with the
// pen by its mode, and the diagonal cross-hatch. Everything the canvas
// paints ends in one of these loops.
#include "toolkit/canvas/CanvasStyles.h"
#include "toolkit/canvas/PixelColor.h"

#include <cstdint>
#include <cstring>

namespace toolkit {

// n pixels from p set to value.
inline void fillRow(uint32_t* p, int64_t n, uint32_t value)
{
    for (int64_t i = 0; i < n; ++i)
        p[i] = value;
}

// n pixels from p set to value, for long runs (a page, a whole picture): a
// block of them by the plain loop, then the rest copied from it, block by
// block, with the C library's widest stores. A plain loop of stores is not
// vectorised at -O2, and the first paint of a maximised window fills
// thousands of pages.
inline void fillLongRow(uint32_t* p, int64_t n, uint32_t value)
{
    constexpr int64_t kBlock = 256; // 1 kB, which stays in the first cache
    const int64_t first = n < kBlock ? n : kBlock;
    fillRow(p, first, value);
    for (int64_t i = first; i < n; i += kBlock)
        std::memcpy(p + i, p, static_cast<size_t>(n - i < kBlock ? n - i : kBlock) * sizeof(uint32_t));
}

// The span [x0, x1] of a row combined with the pen (an RGB32 pixel).
inline void penRow(uint32_t* row, int x0, int x1, uint32_t pen, TPenMode mode)
{
    uint32_t* first = row + x0;
    uint32_t* last = row + x1 + 1;
    switch (mode) {
    case TPenMode::Copy:
        fillRow(first, last - first, pen);
        break;
    case TPenMode::Xor:
        for (uint32_t* p = first; p != last; ++p)
            *p ^= pen & rgb32ColourBits;
        break;
    case TPenMode::Not:
        for (uint32_t* p = first; p != last; ++p)
            *p ^= rgb32ColourBits;
        break;
    case TPenMode::Merge:
        for (uint32_t* p = first; p != last; ++p)
            *p |= pen;
        break;
    case TPenMode::Mask:
        for (uint32_t* p = first; p != last; ++p)
            *p &= pen;
        break;
    }
}

// The diagonal cross-hatch is an 8 by 8 pattern tied to the picture's
// origin: one line falling to the right through (0, 0) and one rising
// through (7, 0). These are the two columns (mod 8) it covers on row y.
constexpr int hatchPhaseA(int y) { return y & 7; }
constexpr int hatchPhaseB(int y) { return (7 - y) & 7; }

// The hatch's pixels of [from, end) on row y set to brush, the rest left.
inline void hatchRow(uint32_t* row, int y, int from, int end, uint32_t brush)
{
    for (const int phase : {hatchPhaseA(y), hatchPhaseB(y)}) {
        // The first column at or after `from` that lies on this line.
        for (int x = from + ((phase - from) & 7); x < end; x += 8)
            row[x] = brush;
    }
}

} // namespace toolkit
