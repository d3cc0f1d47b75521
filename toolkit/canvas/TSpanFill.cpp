#include "toolkit/canvas/TSpanFill.h"

#include "toolkit/canvas/RowFills.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include "toolkit/canvas/WideVectors.h"

namespace toolkit {

namespace {

// The colour test of each fill style; the reached bits are checked apart.
struct BorderFill {
    static constexpr bool stopsAtKey = true;
    uint32_t border;
    uint32_t colour() const { return border; }
    bool inside(uint32_t p) const { return p != border; }
#ifdef __SSE2__
    __m128i key = _mm_set1_epi32(static_cast<int>(border));
    // Whether all sixteen pixels let the fill in.
    bool allInside(__m128i a, __m128i b, __m128i c, __m128i d) const
    {
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(a, key), _mm_cmpeq_epi32(b, key)),
                                         _mm_or_si128(_mm_cmpeq_epi32(c, key), _mm_cmpeq_epi32(d, key)));
        return _mm_movemask_epi8(hit) == 0;
    }
    bool allInside(__m128i a) const { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, key)) == 0; }
#endif
};

struct SurfaceFill {
    static constexpr bool stopsAtKey = false;
    uint32_t surface;
    uint32_t colour() const { return surface; }
    bool inside(uint32_t p) const { return p == surface; }
#ifdef __SSE2__
    __m128i key = _mm_set1_epi32(static_cast<int>(surface));
    bool allInside(__m128i a, __m128i b, __m128i c, __m128i d) const
    {
        const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(a, key), _mm_cmpeq_epi32(b, key)),
                                           _mm_and_si128(_mm_cmpeq_epi32(c, key), _mm_cmpeq_epi32(d, key)));
        return _mm_movemask_epi8(same) == 0xFFFF;
    }
    bool allInside(__m128i a) const { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, key)) == 0xFFFF; }
#endif
};

// What lies outside a region is a region of the other style on the same key.
SurfaceFill outsideOf(const BorderFill& region) { return SurfaceFill{region.border}; }
BorderFill outsideOf(const SurfaceFill& region) { return BorderFill{region.surface}; }

// The first x in [from, limit) whose colour stops the fill, or limit. With
// `Write` the pixels passed over are painted `brush` on the way, while they
// are at hand.
template <bool Write, typename Region>
int runEnd(uint32_t* row, int from, int limit, const Region& region, uint32_t brush)
{
    int x = from;
    // Half the scans end at once (the run's end the span walk started from).
    if (x >= limit || !region.inside(row[x]))
        return x;
#ifdef __SSE2__
    const __m128i fill = _mm_set1_epi32(static_cast<int>(brush));
    for (; x + 16 <= limit; x += 16) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        if (!region.allInside(_mm_loadu_si128(p), _mm_loadu_si128(p + 1), _mm_loadu_si128(p + 2),
                              _mm_loadu_si128(p + 3)))
            break;
        if constexpr (Write) {
            for (int i = 0; i < 4; ++i)
                _mm_storeu_si128(p + i, fill);
        }
    }
    for (; x + 4 <= limit; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        if (!region.allInside(_mm_loadu_si128(p)))
            break;
        if constexpr (Write)
            _mm_storeu_si128(p, fill);
    }
#endif
    for (; x < limit && region.inside(row[x]); ++x) {
        if constexpr (Write)
            row[x] = brush;
    }
    return x;
}

// The smallest x >= low such that the colours of [x, from) let the fill in;
// `Write` as above.
template <bool Write, typename Region>
int runStart(uint32_t* row, int from, int low, const Region& region, uint32_t brush)
{
    int x = from;
    if (x <= low || !region.inside(row[x - 1]))
        return x;
#ifdef __SSE2__
    const __m128i fill = _mm_set1_epi32(static_cast<int>(brush));
    for (; x - 16 >= low; x -= 16) {
        auto* p = reinterpret_cast<__m128i*>(row + x - 16);
        if (!region.allInside(_mm_loadu_si128(p), _mm_loadu_si128(p + 1), _mm_loadu_si128(p + 2),
                              _mm_loadu_si128(p + 3)))
            break;
        if constexpr (Write) {
            for (int i = 0; i < 4; ++i)
                _mm_storeu_si128(p + i, fill);
        }
    }
    for (; x - 4 >= low; x -= 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x - 4);
        if (!region.allInside(_mm_loadu_si128(p)))
            break;
        if constexpr (Write)
            _mm_storeu_si128(p, fill);
    }
#endif
    for (; x > low && region.inside(row[x - 1]); --x) {
        if constexpr (Write)
            row[x - 1] = brush;
    }
    return x;
}

#ifdef PEG_WIDE_VECTORS
// The same two scans eight pixels to a vector, for processors with AVX2:
// a cell's rows are some eighty pixels, and the scans are most of a fill.
// `StopsAtKey`: a border fill stops at the key colour, a surface fill at
// any other.
template <bool StopsAtKey>
PEG_AVX2 inline bool allInside8(__m256i v, __m256i key)
{
    const __m256i same = _mm256_cmpeq_epi32(v, key);
    if constexpr (StopsAtKey)
        return _mm256_testz_si256(same, same) != 0;
    else
        return _mm256_movemask_epi8(same) == -1;
}

template <bool StopsAtKey>
PEG_AVX2 inline bool allInside32(const __m256i* p, __m256i key)
{
    const __m256i a = _mm256_cmpeq_epi32(_mm256_loadu_si256(p), key);
    const __m256i b = _mm256_cmpeq_epi32(_mm256_loadu_si256(p + 1), key);
    const __m256i c = _mm256_cmpeq_epi32(_mm256_loadu_si256(p + 2), key);
    const __m256i d = _mm256_cmpeq_epi32(_mm256_loadu_si256(p + 3), key);
    if constexpr (StopsAtKey) {
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
        return _mm256_testz_si256(any, any) != 0;
    } else {
        const __m256i all = _mm256_and_si256(_mm256_and_si256(a, b), _mm256_and_si256(c, d));
        return _mm256_movemask_epi8(all) == -1;
    }
}

template <bool Write, bool StopsAtKey>
PEG_AVX2 int runEndWide(uint32_t* row, int from, int limit, uint32_t keyColour, uint32_t brush)
{
    auto inside = [keyColour](uint32_t p) { return StopsAtKey ? p != keyColour : p == keyColour; };
    int x = from;
    if (x >= limit || !inside(row[x]))
        return x;
    const __m256i key = _mm256_set1_epi32(static_cast<int>(keyColour));
    const __m256i fill = _mm256_set1_epi32(static_cast<int>(brush));
    for (; x + 32 <= limit; x += 32) {
        auto* p = reinterpret_cast<__m256i*>(row + x);
        if (!allInside32<StopsAtKey>(p, key))
            break;
        if constexpr (Write) {
            for (int i = 0; i < 4; ++i)
                _mm256_storeu_si256(p + i, fill);
        }
    }
    for (; x + 8 <= limit; x += 8) {
        auto* p = reinterpret_cast<__m256i*>(row + x);
        if (!allInside8<StopsAtKey>(_mm256_loadu_si256(p), key))
            break;
        if constexpr (Write)
            _mm256_storeu_si256(p, fill);
    }
    // The last few pixels as the eight that end at the limit, those before
    // them already let in (and maybe painted, which a border fill's brush
    // leaves inside; where it does not, the pixel check below decides).
    if (x < limit && x + 8 > limit && limit - 8 >= from) {
        auto* p = reinterpret_cast<__m256i*>(row + limit - 8);
        if (allInside8<StopsAtKey>(_mm256_loadu_si256(p), key)) {
            if constexpr (Write)
                _mm256_storeu_si256(p, fill);
            return limit;
        }
    }
    for (; x < limit && inside(row[x]); ++x) {
        if constexpr (Write)
            row[x] = brush;
    }
    return x;
}

template <bool Write, bool StopsAtKey>
PEG_AVX2 int runStartWide(uint32_t* row, int from, int low, uint32_t keyColour, uint32_t brush)
{
    auto inside = [keyColour](uint32_t p) { return StopsAtKey ? p != keyColour : p == keyColour; };
    int x = from;
    if (x <= low || !inside(row[x - 1]))
        return x;
    const __m256i key = _mm256_set1_epi32(static_cast<int>(keyColour));
    const __m256i fill = _mm256_set1_epi32(static_cast<int>(brush));
    for (; x - 32 >= low; x -= 32) {
        auto* p = reinterpret_cast<__m256i*>(row + x - 32);
        if (!allInside32<StopsAtKey>(p, key))
            break;
        if constexpr (Write) {
            for (int i = 0; i < 4; ++i)
                _mm256_storeu_si256(p + i, fill);
        }
    }
    for (; x - 8 >= low; x -= 8) {
        auto* p = reinterpret_cast<__m256i*>(row + x - 8);
        if (!allInside8<StopsAtKey>(_mm256_loadu_si256(p), key))
            break;
        if constexpr (Write)
            _mm256_storeu_si256(p, fill);
    }
    // Mirrored: the eight pixels that begin at the low end.
    if (x > low && x - 8 < low && low + 8 <= from) {
        auto* p = reinterpret_cast<__m256i*>(row + low);
        if (allInside8<StopsAtKey>(_mm256_loadu_si256(p), key)) {
            if constexpr (Write)
                _mm256_storeu_si256(p, fill);
            return low;
        }
    }
    for (; x > low && inside(row[x - 1]); --x) {
        if constexpr (Write)
            row[x - 1] = brush;
    }
    return x;
}

// Matches of all pixels combined: for a border fill none may be the key,
// for a surface fill all must be.
template <bool StopsAtKey>
PEG_AVX2 inline __m256i combine(__m256i a, __m256i b)
{
    return StopsAtKey ? _mm256_or_si256(a, b) : _mm256_and_si256(a, b);
}

// Whether all n pixels from p let the fill in: the run check of a
// rectangle's rows, which are nearly always inside all through, so the
// vectors are only compared once at the end. n is at least 8; the last
// vector overlaps the one before it where n is not a multiple of 8.
template <bool StopsAtKey>
PEG_AVX2 bool spanInsideWide(const uint32_t* p, int n, uint32_t keyColour)
{
    const __m256i key = _mm256_set1_epi32(static_cast<int>(keyColour));
    const auto* v = reinterpret_cast<const __m256i*>(p);
    __m256i acc = _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + n - 8)), key);
    int i = 0;
    for (; i + 32 < n; i += 32, v += 4) {
        const __m256i a = _mm256_cmpeq_epi32(_mm256_loadu_si256(v), key);
        const __m256i b = _mm256_cmpeq_epi32(_mm256_loadu_si256(v + 1), key);
        const __m256i c = _mm256_cmpeq_epi32(_mm256_loadu_si256(v + 2), key);
        const __m256i d = _mm256_cmpeq_epi32(_mm256_loadu_si256(v + 3), key);
        acc = combine<StopsAtKey>(acc, combine<StopsAtKey>(combine<StopsAtKey>(a, b), combine<StopsAtKey>(c, d)));
    }
    for (; i + 8 < n; i += 8, ++v)
        acc = combine<StopsAtKey>(acc, _mm256_cmpeq_epi32(_mm256_loadu_si256(v), key));
    if constexpr (StopsAtKey)
        return _mm256_testz_si256(acc, acc) != 0;
    else
        return _mm256_movemask_epi8(acc) == -1;
}

#endif

// The scans, on the widest vectors at hand.
template <bool Write, bool Wide, typename Region>
int scanEnd(uint32_t* row, int from, int limit, const Region& region, uint32_t brush)
{
#ifdef PEG_WIDE_VECTORS
    if constexpr (Wide)
        return runEndWide<Write, Region::stopsAtKey>(row, from, limit, region.colour(), brush);
#endif
    return runEnd<Write>(row, from, limit, region, brush);
}

template <bool Write, bool Wide, typename Region>
int scanStart(uint32_t* row, int from, int low, const Region& region, uint32_t brush)
{
#ifdef PEG_WIDE_VECTORS
    if constexpr (Wide)
        return runStartWide<Write, Region::stopsAtKey>(row, from, low, region.colour(), brush);
#endif
    return runStart<Write>(row, from, low, region, brush);
}

// Whether all of [from, end) lets the fill in.
template <bool Wide, typename Region>
bool spanInside(uint32_t* row, int from, int end, const Region& region)
{
#ifdef PEG_WIDE_VECTORS
    if constexpr (Wide) {
        if (end - from >= 8)
            return spanInsideWide<Region::stopsAtKey>(row + from, end - from, region.colour());
    }
#endif
    return runEnd<false>(row, from, end, region, 0) == end;
}

// A region that is one rectangle: columns [left, right) of rows top to
// bottom.
using TBlock = TKnownBlock::TArea;

// Whether the region of the seed (x, y) is a rectangle, found by reading
// alone so that nothing is painted when it is not. The seed's run is
// followed up and down while each row's run spans exactly its columns, and
// the rectangle is closed off where a row is outside all through them: no
// pixel beyond it then touches it. Anything else (a run wider, shorter or
// broken, or a closing row with a pixel inside) leaves it to the span walk.
// Most fills here are the inside of a frame, which this takes without any
// of the span walk's bookkeeping.
template <bool Wide, typename Region>
inline bool findBlock(const TPicture::TRows& rows, int x, int y, const Region& region, TBlock& block)
{
    const int w = rows.width;
    const auto outside = outsideOf(region);
    uint32_t* seedRow = rows.row(y);
    const int left = scanStart<false, Wide>(seedRow, x, 0, region, 0);
    const int right = scanEnd<false, Wide>(seedRow, x, w, region, 0);
    // From the seed's row on in the direction dy: the last row of the
    // rectangle, or -1 if the region is not one.
    auto lastRow = [&](int dy) {
        int r = y + dy;
        for (; r >= 0 && r < rows.height; r += dy) {
            uint32_t* row = rows.row(r);
            if (!region.inside(row[left]))
                return spanInside<Wide>(row, left, right, outside) ? r - dy : -1;
            if ((left > 0 && region.inside(row[left - 1])) || (right < w && region.inside(row[right]))
                || !spanInside<Wide>(row, left, right, region))
                return -1;
        }
        return r - dy;
    };
    const int bottom = lastRow(1);
    if (bottom < 0)
        return false;
    const int top = lastRow(-1);
    if (top < 0)
        return false;
    block = {left, right, top, bottom};
    return true;
}

// Every row of the rectangle painted by the brush.
template <bool Wide>
inline void paintBlock(const TPicture::TRows& rows, const TBlock& block, uint32_t brush, bool solid)
{
#ifdef PEG_WIDE_VECTORS
    if (Wide && solid && block.right - block.left >= 8) {
        fillRowsAvx2(rows.row(block.top) + block.left, rows.stride, block.bottom - block.top + 1,
                     block.right - block.left, brush);
        return;
    }
#endif
    for (int r = block.top; r <= block.bottom; ++r) {
        uint32_t* row = rows.row(r);
        if (solid)
            fillRow(row + block.left, block.right - block.left, brush);
        else
            hatchRow(row, r, block.left, block.right, brush);
    }
}

#ifdef PEG_WIDE_VECTORS
// The same built for AVX2, for a rectangle the fill already knows.
PEG_AVX2 __attribute__((flatten)) void paintBlockWide(const TPicture::TRows& rows, const TBlock& block, uint32_t brush,
                                                      bool solid)
{
    paintBlock<true>(rows, block, brush, solid);
}
#endif

// The region of the seed painted whole if it is a rectangle; false, with
// nothing painted, if it is not.
template <bool Wide, typename Region>
inline bool fillBlock(const TPicture::TRows& rows, int x, int y, const Region& region, uint32_t brush, bool solid,
                      TBlock& block)
{
    if (!findBlock<Wide>(rows, x, y, region, block))
        return false;
    paintBlock<Wide>(rows, block, brush, solid);
    return true;
}

#ifdef PEG_WIDE_VECTORS
// The whole of it built for AVX2, its row checks and fills inside its loops
// rather than called row by row.
template <typename Region>
PEG_AVX2 __attribute__((flatten)) bool fillBlockWide(const TPicture::TRows& rows, int x, int y, const Region& region,
                                                     uint32_t brush, bool solid, TBlock& block)
{
    return fillBlock<true>(rows, x, y, region, brush, solid, block);
}
#endif

template <typename Region>
bool fillBlockOnVectorsAtHand(const TPicture::TRows& rows, int x, int y, const Region& region, uint32_t brush,
                              bool solid, TBlock& block)
{
#ifdef PEG_WIDE_VECTORS
    if (useWideVectors())
        return fillBlockWide(rows, x, y, region, brush, solid, block);
#endif
    return fillBlock<false>(rows, x, y, region, brush, solid, block);
}

} // namespace

void TSpanFill::allowWideScans(bool allow)
{
    allowWideVectors(allow);
}

bool TSpanFill::usesWideScans()
{
    return useWideVectors();
}

QRect TSpanFill::fill(const TPicture::TRows& rows, int x, int y, uint32_t key, TFillStyle style, uint32_t brush,
                      bool solid)
{
    const uint32_t seed = rows.row(y)[x];
    if (style == TFillStyle::Border ? seed == key : seed != key)
        return {};
    auto boxOf = [](const TBlock& b) { return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom)); };
    auto fillIn = [&](const auto& region) -> QRect {
        if (fillKnown(rows, x, y, region, brush, solid))
            return boxOf(known_.area());
        // Whatever is painted from here on, the last rectangle is no longer
        // known unless the fill finds one again.
        known_.forget();
        TBlock block;
        if (fillBlockOnVectorsAtHand(rows, x, y, region, brush, solid, block)) {
            // A hatch leaves the pixels between its lines as they were,
            // which the fill did not look at.
            if (solid)
                known_.paintedSolid(block, brush);
            return boxOf(block);
        }
        reached_.prepare(rows.width, rows.height);
        // The bits are cleared however the fill ends, so one cut short (out
        // of memory, say) leaves the next fill a clean start.
        struct ClearOnExit {
            TReachedPixels& reached;
            ~ClearOnExit() { reached.clear(); }
        } clearOnExit{reached_};
        pending_.clear();
        if (usesWideScans()) {
            if (solid)
                walk<true, true>(rows, x, y, region, brush);
            else
                walk<false, true>(rows, x, y, region, brush);
        } else {
            if (solid)
                walk<true, false>(rows, x, y, region, brush);
            else
                walk<false, false>(rows, x, y, region, brush);
        }
        const TReachedPixels::TBox box = reached_.noted();
        return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    };
    if (style == TFillStyle::Border)
        return fillIn(BorderFill{key});
    return fillIn(SurfaceFill{key});
}

// A seed in the known rectangle: if every colour it holds is inside the
// region and every pixel around it is not, the region is that rectangle,
// and only its edges needed a look.
template <typename Region>
bool TSpanFill::fillKnown(const TPicture::TRows& rows, int x, int y, const Region& region, uint32_t brush, bool solid)
{
    if (!known_.known())
        return false;
    const TBlock& a = known_.area();
    if (x < a.left || x >= a.right || y < a.top || y > a.bottom)
        return false;
    for (int i = 0; i < known_.colourCount(); ++i)
        if (!region.inside(known_.colours()[i]))
            return false;
    const auto outside = outsideOf(region);
    for (const int r : {a.top - 1, a.bottom + 1}) {
        if (r >= 0 && r < rows.height && runEnd<false>(rows.row(r), a.left, a.right, outside, 0) != a.right)
            return false;
    }
    // Both side columns in one pass down the rows; a side on the
    // picture's edge has nothing beyond it.
    const bool hasLeft = a.left > 0;
    const bool hasRight = a.right < rows.width;
    for (int r = a.top; r <= a.bottom; ++r) {
        const uint32_t* row = rows.row(r);
        if ((hasLeft && region.inside(row[a.left - 1])) || (hasRight && region.inside(row[a.right])))
            return false;
    }
#ifdef PEG_WIDE_VECTORS
    if (useWideVectors())
        paintBlockWide(rows, a, brush, solid);
    else
#endif
        paintBlock<false>(rows, a, brush, solid);
    if (solid)
        known_.paintedSolid(a, brush);
    else
        known_.paintedSome(brush);
    return true;
}

void TSpanFill::growPending()
{
    if (beforeGrowth_)
        beforeGrowth_();
    pending_.reserve(std::max<size_t>(64, pending_.capacity() * 2));
}

// Span fill (the combined scan-and-fill of Smith and Heckbert): every run of
// pixels the fill may enter is painted and marked reached as it is found,
// and the rows above and below are queued as spans on an explicit stack: the
// row the span came from only where the run overhangs it.
// Spans going down are walked left to right and spans going up right to
// left, so that memory is read in one direction from row to row: reading
// upwards rows left to right defeats the hardware prefetch and costs twice
// as much.
// Painting only ever takes pixels out of the region (a border-coloured brush
// in border mode, any other brush in surface mode) or leaves it as it is, so
// runs only split as the fill goes on and each run is taken whole: a run is
// either reached all through or not at all. So runs are found by their
// colours alone, and the reached bits are read at single pixels and only
// searched within a span.
// A solid brush (`Solid`) is painted by the scans themselves, while the
// pixels are at hand; a hatch once the run is known.
template <bool Solid, bool Wide, typename Region>
void TSpanFill::walk(const TPicture::TRows& rows, int seedX, int seedY, const Region& region, uint32_t brush)
{
    const int w = rows.width;
    const int h = rows.height;
    auto push = [&](int x1, int x2, int y, int dy) {
        if (y >= 0 && y < h) {
            if (pending_.size() == pending_.capacity())
                growPending();
            pending_.push_back({x1, x2, y, dy});
        }
    };
    // Going on from the run [start, end) in the next rows: while a row's run
    // has exactly that extent (the inside of a rectangle), it is taken at
    // once, with no span of its own and nothing to look at in the row it came
    // from. The first row that differs is left to the span walk.
    auto column = [&](int start, int end, int y, int dy) {
        for (; y >= 0 && y < h; y += dy) {
            uint32_t* row = rows.row(y);
            if ((start > 0 && region.inside(row[start - 1])) || (end < w && region.inside(row[end])))
                break;
            uint64_t* bits = reached_.row(y);
            // Runs are reached whole, so one pixel tells for all of it.
            const int probe = dy > 0 ? start : end - 1;
            if (!region.inside(row[probe]) || TReachedPixels::test(bits, probe))
                break;
            // Down left to right, up right to left, as in the span walk.
            const int a = dy > 0 ? start : scanStart<Solid, Wide>(row, end, start, region, brush);
            const int b = dy > 0 ? scanEnd<Solid, Wide>(row, start, end, region, brush) : end;
            if constexpr (!Solid)
                hatchRow(row, y, a, b, brush);
            TReachedPixels::set(bits, a, b);
            reached_.note(y, a, b - 1);
            // A shorter run: the rest of the row's span is walked later.
            if (b < end - 1)
                push(b + 1, end - 1, y, dy);
            if (a > start + 1)
                push(start, a - 2, y, dy);
            start = a;
            end = b;
        }
        push(start, end - 1, y, dy);
    };
    push(seedX, seedX, seedY, 1);
    push(seedX, seedX, seedY - 1, -1);
    while (!pending_.empty()) {
        const TSpan s = pending_.back();
        pending_.pop_back();
        uint32_t* row = rows.row(s.y);
        uint64_t* bits = reached_.row(s.y);
        // [start, end) is a whole run, not reached before.
        auto take = [&](int start, int end) {
            if constexpr (!Solid)
                hatchRow(row, s.y, start, end, brush);
            TReachedPixels::set(bits, start, end);
            reached_.note(s.y, start, end - 1);
            if (start < s.x1)
                push(start, s.x1 - 1, s.y - s.dy, -s.dy);
            if (end - 1 > s.x2)
                push(s.x2 + 1, end - 1, s.y - s.dy, -s.dy);
            column(start, end, s.y + s.dy, s.dy);
        };
        if (s.dy > 0) {
            int x = s.x1;
            while (x <= s.x2) {
                if (!region.inside(row[x])) {
                    ++x;
                } else if (TReachedPixels::test(bits, x)) {
                    x = TReachedPixels::next(bits, x, s.x2 + 1, false);
                } else {
                    const int start = scanStart<Solid, Wide>(row, x, 0, region, brush);
                    const int end = scanEnd<Solid, Wide>(row, x, w, region, brush);
                    take(start, end);
                    x = end + 1;
                }
            }
        } else {
            // The same walk mirrored.
            int x = s.x2;
            while (x >= s.x1) {
                if (!region.inside(row[x])) {
                    --x;
                } else if (TReachedPixels::test(bits, x)) {
                    x = TReachedPixels::previous(bits, x, s.x1, false);
                } else {
                    const int end = scanEnd<Solid, Wide>(row, x + 1, w, region, brush);
                    const int start = scanStart<Solid, Wide>(row, x + 1, 0, region, brush);
                    take(start, end);
                    x = start - 2;
                }
            }
        }
    }
}

} // namespace toolkit
