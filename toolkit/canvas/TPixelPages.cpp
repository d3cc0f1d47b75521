#include "toolkit/canvas/TPixelPages.h"

#include "toolkit/canvas/RowFills.h"

#include <cstring>

#include <sys/mman.h>

namespace toolkit {
namespace {

uint32_t* pixelAt(uchar* bits, qsizetype offset)
{
    return reinterpret_cast<uint32_t*>(bits + offset);
}

} // namespace

void TPixelPages::reset(int width, int height, qsizetype stride, int shift, uint32_t background)
{
    width_ = width;
    height_ = height;
    stride_ = stride;
    shift_ = shift;
    background_ = background;
    if (shift_ > 0)
        states_.assign(static_cast<size_t>((bytes() + pageSize() - 1) >> shift_), 0);
    else
        states_.clear();
    unheld_ = states_.size();
}

void TPixelPages::pagesOf(int y, int from, int to, size_t& first, size_t& last) const
{
    const qsizetype rowStart = qsizetype{y} * stride_;
    first = static_cast<size_t>((rowStart + qsizetype{from} * 4) >> shift_);
    last = static_cast<size_t>((rowStart + qsizetype{to} * 4 - 1) >> shift_);
}

bool TPixelPages::holds(int y, int x) const
{
    return holdRun(y, x, x + 1);
}

bool TPixelPages::holdRun(int y, int from, int to) const
{
    if (unheld_ == 0 || from >= to)
        return true;
    size_t first = 0, last = 0;
    pagesOf(y, from, to, first, last);
    for (size_t p = first; p <= last; ++p)
        if ((states_[p] & kHeld) == 0)
            return false;
    return true;
}

void TPixelPages::takePage(uchar* bits, size_t p)
{
    // Whatever rows the page holds, every pixel in it is the background.
    const qsizetype start = qsizetype(p) << shift_;
    const qsizetype end = std::min(start + pageSize(), bytes());
    fillLongRow(pixelAt(bits, start), (end - start) / 4, background_);
    states_[p] |= kHeld;
    --unheld_;
}

void TPixelPages::hold(uchar* bits, const QRect& box)
{
    if (unheld_ == 0)
        return;
    const QRect clipped = box & QRect(0, 0, width_, height_);
    if (clipped.isEmpty())
        return;
    populate(bits, clipped);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        holdRow(bits, y, clipped.left(), clipped.right() + 1);
}

void TPixelPages::populate(uchar* bits, const QRect& box) const
{
#ifdef MADV_POPULATE_WRITE
    // Long runs of pages not held are mapped in one call each before they
    // are filled: a page fault each costs many times more, most of all on a
    // virtual machine, and a maximised window's first paint takes thousands.
    // Where the system cannot, the pages fault in as they are filled.
    constexpr size_t kRunFrom = 16;
    size_t runFirst = 0;
    size_t runEnd = 0;
    const auto flush = [&] {
        if (runEnd - runFirst >= kRunFrom)
            madvise(pixelAt(bits, qsizetype(runFirst) << shift_), (runEnd - runFirst) << shift_, MADV_POPULATE_WRITE);
    };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        size_t first = 0, last = 0;
        pagesOf(y, box.left(), box.right() + 1, first, last);
        for (size_t p = first; p <= last; ++p) {
            if ((states_[p] & kHeld) != 0)
                continue;
            if (p != runEnd) {
                flush();
                runFirst = p;
            }
            runEnd = p + 1;
        }
    }
    flush();
#else
    (void)bits;
    (void)box;
#endif
}

void TPixelPages::holdRow(uchar* bits, int y, int from, int to)
{
    if (unheld_ == 0 || from >= to)
        return;
    size_t first = 0, last = 0;
    pagesOf(y, from, to, first, last);
    for (size_t p = first; p <= last; ++p)
        if ((states_[p] & kHeld) == 0)
            takePage(bits, p);
}

void TPixelPages::show(const QRect& box)
{
    if (!paged())
        return;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        size_t first = 0, last = 0;
        pagesOf(y, box.left(), box.right() + 1, first, last);
        for (size_t p = first; p <= last; ++p)
            states_[p] |= kShown;
    }
}

void TPixelPages::clear(uchar* bits, uint32_t rgb32, const QRect& box)
{
    // Pages never shown are given back, runs of them at a time: within a
    // run, pages not held are given back again, which costs nothing. Pages
    // shown are filled, as the screen will want them again.
    background_ = rgb32;
    if (box == QRect(0, 0, width_, height_) && unheld_ == 0 &&
        std::all_of(states_.begin(), states_.end(), [](uint8_t state) { return (state & kShown) != 0; })) {
        // All of it held and on the screen, as in a maximised window: one
        // fill of all its memory, the rows' padding too, which is one block
        // (row by row, rows a whole number of pages apart fill far slower).
        fillLongRow(pixelAt(bits, 0), bytes() / 4, rgb32);
        return;
    }
    size_t runFirst = 0;
    size_t runEnd = 0; // past the last page to give back; runFirst when none
    for (size_t p = 0; p < states_.size(); ++p) {
        uint8_t& state = states_[p];
        if ((state & kHeld) == 0)
            continue;
        if ((state & kShown) == 0) {
            if (runEnd == runFirst)
                runFirst = p;
            runEnd = p + 1;
            state = 0;
            ++unheld_;
            continue;
        }
        giveBack(bits, runFirst, runEnd - runFirst);
        runFirst = runEnd;
        fillPage(bits, p, box, rgb32);
    }
    giveBack(bits, runFirst, runEnd - runFirst);
}

void TPixelPages::fillPage(uchar* bits, size_t p, const QRect& box, uint32_t rgb32) const
{
    if (box.isEmpty())
        return;
    const qsizetype start = qsizetype(p) << shift_;
    const qsizetype end = start + pageSize();
    const int top = std::max(box.top(), static_cast<int>(start / stride_));
    const int bottom = std::min(box.bottom(), static_cast<int>((end - 1) / stride_));
    for (int y = top; y <= bottom; ++y) {
        const qsizetype rowStart = qsizetype{y} * stride_;
        const int from = std::max<qsizetype>(box.left(), (std::max(start, rowStart) - rowStart) / 4);
        const int to = std::min<qsizetype>(box.right() + 1, (end - rowStart) / 4);
        if (from < to)
            fillLongRow(pixelAt(bits, rowStart) + from, to - from, rgb32);
    }
}

void TPixelPages::giveBack(uchar* bits, size_t p, size_t count) const
{
    if (count == 0)
        return;
    // If the system keeps the pages, they are only not given back: a page
    // taken again is filled before anyone reads it.
    madvise(pixelAt(bits, qsizetype(p) << shift_), count << shift_, MADV_DONTNEED);
}

void TPixelPages::copyHeld(const uchar* from, uchar* to) const
{
    for (size_t p = 0; p < states_.size(); ++p) {
        if ((states_[p] & kHeld) == 0)
            continue;
        const qsizetype start = qsizetype(p) << shift_;
        const qsizetype end = std::min(start + pageSize(), bytes());
        std::memcpy(to + start, from + start, size_t(end - start));
    }
}

} // namespace toolkit
