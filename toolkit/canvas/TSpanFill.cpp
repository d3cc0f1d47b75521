#include "toolkit/canvas/TSpanFill.h"

#include "toolkit/canvas/RowFills.h"

#include <algorithm>

namespace toolkit {

namespace {

using TRegion = TSpanFill::TRegion;

// The first x in [from, limit) of row y whose colour stops the fill, or
// limit. Each page of the row is held before it is read.
int runEnd(const TPicture::TRows& rows, int y, int from, int limit, TRegion region)
{
    const uint32_t* row = rows.row(y);
    int x = from;
    while (x < limit) {
        const int pageEnd = rows.pageEnd(y, x, limit);
        rows.hold(y, x, pageEnd);
        while (x < pageEnd && region.inside(row[x]))
            ++x;
        if (x < pageEnd)
            break;
    }
    return x;
}

// The smallest x >= low such that the colours of [x, from) of row y let the
// fill in, read the same way.
int runStart(const TPicture::TRows& rows, int y, int from, int low, TRegion region)
{
    const uint32_t* row = rows.row(y);
    int x = from;
    while (x > low) {
        const int pageStart = rows.pageStart(y, x - 1, low);
        rows.hold(y, pageStart, x);
        while (x > pageStart && region.inside(row[x - 1]))
            --x;
        if (x > pageStart)
            break;
    }
    return x;
}

} // namespace

QRect TSpanFill::fill(const TPicture::TRows& rows, int x, int y, uint32_t key, TFillStyle style, uint32_t brush,
                      bool solid)
{
    const TRegion region{key, style == TFillStyle::Surface};
    rows.hold(y, x, x + 1);
    if (!region.inside(rows.row(y)[x]))
        return {};
    reached_.prepare(rows.width, rows.height);
    // The bits are cleared however the fill ends, so one cut short (out of
    // memory, say) leaves the next fill a clean start.
    struct ClearOnExit {
        TReachedPixels& reached;
        ~ClearOnExit() { reached.clear(); }
    } clearOnExit{reached_};
    pending_.clear();
    walk(rows, x, y, region, brush, solid);
    const TReachedPixels::TBox box = reached_.noted();
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

void TSpanFill::push(int x1, int x2, int y, int dy)
{
    if (y < 0 || y >= height_)
        return;
    if (pending_.size() == pending_.capacity())
        growPending();
    pending_.push_back({x1, x2, y, dy});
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
void TSpanFill::walk(const TPicture::TRows& rows, int seedX, int seedY, TRegion region, uint32_t brush, bool solid)
{
    const int w = rows.width;
    height_ = rows.height;
    push(seedX, seedX, seedY, 1);
    push(seedX, seedX, seedY - 1, -1);
    while (!pending_.empty()) {
        const TSpan s = pending_.back();
        pending_.pop_back();
        uint32_t* row = rows.row(s.y);
        uint64_t* bits = reached_.row(s.y);
        // The span lies on the picture, spans being clipped to it when made.
        rows.hold(s.y, s.x1, s.x2 + 1);
        // [start, end) is a whole run, not reached before.
        auto take = [&](int start, int end) {
            if (solid)
                fillRow(row + start, end - start, brush);
            else
                hatchRow(row, s.y, start, end, brush);
            TReachedPixels::set(bits, start, end);
            reached_.note(s.y, start, end - 1);
            if (start < s.x1)
                push(start, s.x1 - 1, s.y - s.dy, -s.dy);
            if (end - 1 > s.x2)
                push(s.x2 + 1, end - 1, s.y - s.dy, -s.dy);
            push(start, end - 1, s.y + s.dy, s.dy);
        };
        if (s.dy > 0) {
            int x = s.x1;
            while (x <= s.x2) {
                if (!region.inside(row[x])) {
                    ++x;
                } else if (TReachedPixels::test(bits, x)) {
                    x = TReachedPixels::next(bits, x, s.x2 + 1, false);
                } else {
                    const int start = runStart(rows, s.y, x, 0, region);
                    const int end = runEnd(rows, s.y, x, w, region);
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
                    const int end = runEnd(rows, s.y, x + 1, w, region);
                    const int start = runStart(rows, s.y, x + 1, 0, region);
                    take(start, end);
                    x = start - 2;
                }
            }
        }
    }
}

} // namespace toolkit
