#pragma once
// Writing runs of one picture row: a plain fill, a span combined with the
// pen by its mode, and the diagonal cross-hatch. Everything the canvas
// paints ends in one of these loops.
#include "toolkit/canvas/CanvasStyles.h"
#include "toolkit/canvas/PixelColor.h"
#include "toolkit/canvas/WideVectors.h"

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace toolkit {

// n pixels from p set to value. Written with SSE2 where it is there: at -O2
// the compiler leaves this loop scalar, and it carries the fills' whole cost.
inline void fillRowNarrow(uint32_t* p, int64_t n, uint32_t value)
{
    int64_t i = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 12), v);
    }
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
#endif
    for (; i < n; ++i)
        p[i] = value;
}

#ifdef PEG_WIDE_VECTORS
// The same on AVX2 vectors, for at least eight pixels, to be built into
// other AVX2 loops. The stores at the ends may overlap those next to them,
// which writes the same value twice rather than pixel by pixel.
PEG_AVX2 inline void fillRowAvx2(uint32_t* p, int64_t n, uint32_t value)
{
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    // One store at each end, and aligned ones between them: a store across
    // two cache lines costs two.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + n - 8), v);
    auto* q = reinterpret_cast<__m256i*>((reinterpret_cast<uintptr_t>(p) + 32) & ~uintptr_t{31});
    auto* const last = reinterpret_cast<__m256i*>(p + n - 8);
    for (; q + 4 <= last; q += 4) {
        _mm256_store_si256(q, v);
        _mm256_store_si256(q + 1, v);
        _mm256_store_si256(q + 2, v);
        _mm256_store_si256(q + 3, v);
    }
    for (; q < last; ++q)
        _mm256_store_si256(q, v);
}
#endif

// The same n pixels (at least eight) of `rows` rows, stride bytes apart.
// Where the rows share their alignment, as they do when the stride is a
// multiple of 32 bytes, where the aligned stores go is worked out once.
PEG_AVX2 inline void fillRowsAvx2(uint32_t* first, qsizetype stride, int rows, int64_t n, uint32_t value)
{
    if (stride % 32 != 0) {
        for (int r = 0; r < rows; ++r)
            fillRowAvx2(reinterpret_cast<uint32_t*>(reinterpret_cast<uchar*>(first) + r * stride), n, value);
        return;
    }
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    // Pixels before the first aligned store, and aligned stores that fit.
    const int64_t head = static_cast<int64_t>((32 - (reinterpret_cast<uintptr_t>(first) & 31)) & 31) / 4;
    const int64_t whole = (n - head) / 8;
    const bool tail = head + whole * 8 < n;
    auto* row = reinterpret_cast<uchar*>(first);
    for (int r = 0; r < rows; ++r, row += stride) {
        auto* p = reinterpret_cast<uint32_t*>(row);
        if (head > 0)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
        auto* q = reinterpret_cast<__m256i*>(p + head);
        int64_t left = whole;
        for (; left >= 4; left -= 4, q += 4) {
            _mm256_store_si256(q, v);
            _mm256_store_si256(q + 1, v);
            _mm256_store_si256(q + 2, v);
            _mm256_store_si256(q + 3, v);
        }
        switch (left) {
        case 3: _mm256_store_si256(q + 2, v); [[fallthrough]];
        case 2: _mm256_store_si256(q + 1, v); [[fallthrough]];
        case 1: _mm256_store_si256(q, v); break;
        default: break;
        }
        if (tail)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + n - 8), v);
    }
}

// fillRowAvx2 for callers built without AVX2 (RowFills.cpp).
void fillRowWide(uint32_t* p, int64_t n, uint32_t value);

inline void fillRow(uint32_t* p, int64_t n, uint32_t value)
{
    if (n >= 8 && useWideVectors())
        fillRowWide(p, n, value);
    else
        fillRowNarrow(p, n, value);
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
// Taken in blocks of eight pixels, each holding the row's two hatch columns
// at fixed offsets; only the blocks at the ends need a check.
inline void hatchRow(uint32_t* row, int y, int from, int end, uint32_t brush)
{
    const int a = hatchPhaseA(y);
    const int b = hatchPhaseB(y);
    int x = from & ~7;
    if (x < from) {
        for (const int phase : {a, b}) {
            if (x + phase >= from && x + phase < end)
                row[x + phase] = brush;
        }
        x += 8;
    }
    // Four blocks a step: the loop's own count and test cost as much as
    // the two stores of a block.
    uint32_t* pa = row + a;
    uint32_t* pb = row + b;
    for (; x + 32 <= end; x += 32) {
        pa[x] = brush;
        pb[x] = brush;
        pa[x + 8] = brush;
        pb[x + 8] = brush;
        pa[x + 16] = brush;
        pb[x + 16] = brush;
        pa[x + 24] = brush;
        pb[x + 24] = brush;
    }
    for (; x + 8 <= end; x += 8) {
        pa[x] = brush;
        pb[x] = brush;
    }
    for (const int phase : {a, b}) {
        if (x + phase < end)
            row[x + phase] = brush;
    }
}

} // namespace toolkit
