#include "toolkit/canvas/TPicture.h"

#include "toolkit/canvas/PixelColor.h"
#include "toolkit/canvas/RowFills.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {
namespace {

// From this size on a picture's pixels get memory of their own.
constexpr size_t kMapFrom = size_t{1} << 20;

struct Mapping {
    void* address;
    size_t bytes;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->bytes);
    delete mapping;
}

size_t pageBytes()
{
    const long bytes = sysconf(_SC_PAGESIZE);
    return bytes > 0 ? static_cast<size_t>(bytes) : 4096;
}

// Pages are a power of two in size, so their arithmetic is shifts.
int pageShift(size_t bytes)
{
    return std::countr_zero(bytes);
}

struct NewPixels {
    QImage image;
    int pageShift = 0; // 0: not in pages that may be given back
};

NewPixels newRgb32(int width, int height)
{
    const size_t rowBytes = size_t(width) * 4;
    const size_t page = pageBytes();
    const bool large = rowBytes * size_t(height) >= kMapFrom;
    // Rows padded to whole pages where that costs at most half a row: then
    // the columns a window shows of each row take pages of their own.
    const size_t paddedStride = (rowBytes + page - 1) / page * page;
    const size_t stride = paddedStride - rowBytes <= rowBytes / 2 ? paddedStride : rowBytes;
    const size_t bytes = stride * size_t(height);
    if (large && std::has_single_bit(page) && page >= 4) {
        void* address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (address != MAP_FAILED) {
            // The image owns the mapping once it stands; until then, and if
            // anything on the way throws, the mapping is undone here.
            std::unique_ptr<Mapping> mapping;
            try {
                mapping = std::make_unique<Mapping>(Mapping{address, bytes});
                QImage image(static_cast<uchar*>(address), width, height, static_cast<qsizetype>(stride),
                             QImage::Format_RGB32, &unmap, mapping.get());
                if (!image.isNull()) {
                    mapping.release();
                    return {std::move(image), pageShift(page)};
                }
            } catch (...) {
                munmap(address, bytes);
                throw;
            }
            munmap(address, bytes);
        }
    }
    // Small, or no memory to map: Qt's own allocation.
    return {QImage(width, height, QImage::Format_RGB32), 0};
}

} // namespace

void TPicture::take(QImage image, int pageShift)
{
    image_ = std::move(image);
    width_ = image_.width();
    height_ = image_.height();
    pageShift_ = image_.isNull() ? 0 : pageShift;
    if (pageShift_ > 0) {
        const qsizetype bytes = image_.bytesPerLine() * height_;
        pages_.assign(static_cast<size_t>((bytes + pageSize() - 1) / pageSize()), 0);
    } else {
        pages_.clear();
    }
    unheld_ = pages_.size();
}

void TPicture::create(int width, int height)
{
    NewPixels pixels = newRgb32(std::max(width, 1), std::max(height, 1));
    take(std::move(pixels.image), pixels.pageShift);
    background_ = toRgb32(clWhite);
    // Pages not held read as the background already.
    if (pages_.empty())
        image_.fill(background_);
    drawn_ = QRect();
}

const QImage& TPicture::image() const
{
    hold(rect());
    return image_;
}

const QImage& TPicture::show(const QRect& area)
{
    const QRect box = area & rect();
    hold(box);
    if (paged()) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            size_t first = 0, last = 0;
            pagesOf(y, box.left(), box.right() + 1, first, last);
            for (size_t p = first; p <= last; ++p)
                pages_[p] |= kShown;
        }
    }
    return image_;
}

uint32_t* TPicture::pixelAt(qsizetype offset) const
{
    // The image is not shared: its pixels are ours to write, also from a
    // const reader that takes a page.
    return reinterpret_cast<uint32_t*>(const_cast<uchar*>(image_.constBits()) + offset);
}

void TPicture::pagesOf(int y, int from, int to, size_t& first, size_t& last) const
{
    const qsizetype rowStart = qsizetype{y} * image_.bytesPerLine();
    first = static_cast<size_t>((rowStart + qsizetype{from} * 4) >> pageShift_);
    last = static_cast<size_t>((rowStart + qsizetype{to} * 4 - 1) >> pageShift_);
}

void TPicture::takePage(size_t p) const
{
    ownPixels();
    // Whatever rows the page holds, every pixel in it is the background.
    const qsizetype start = qsizetype(p) * pageSize();
    const qsizetype end = std::min(start + pageSize(), image_.bytesPerLine() * height_);
    fillLongRow(pixelAt(start), (end - start) / 4, background_);
    pages_[p] |= kHeld;
    --unheld_;
}

void TPicture::hold(const QRect& box) const
{
    if (unheld_ == 0)
        return;
    const QRect clipped = box & rect();
    if (clipped.isEmpty())
        return;
    populate(clipped);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        holdRow(y, clipped.left(), clipped.right() + 1);
}

void TPicture::populate(const QRect& box) const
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
        if (runEnd - runFirst >= kRunFrom) {
            ownPixels();
            madvise(pixelAt(qsizetype(runFirst) << pageShift_), (runEnd - runFirst) << pageShift_,
                    MADV_POPULATE_WRITE);
        }
    };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        size_t first = 0, last = 0;
        pagesOf(y, box.left(), box.right() + 1, first, last);
        for (size_t p = first; p <= last; ++p) {
            if ((pages_[p] & kHeld) != 0)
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
    (void)box;
#endif
}

void TPicture::holdRow(int y, int from, int to) const
{
    if (unheld_ == 0 || from >= to)
        return;
    size_t first = 0, last = 0;
    pagesOf(y, from, to, first, last);
    for (size_t p = first; p <= last; ++p)
        if ((pages_[p] & kHeld) == 0)
            takePage(p);
}

size_t TPicture::heldPages() const
{
    if (!paged()) {
        const auto page = static_cast<qsizetype>(pageBytes());
        return isNull() ? 0 : size_t((image_.bytesPerLine() * height_ + page - 1) / page);
    }
    return pages_.size() - unheld_;
}

TPicture::TRows TPicture::pageView() const
{
    return {nullptr, image_.bytesPerLine(), width_, height_, paged() ? const_cast<TPicture*>(this) : nullptr,
            pageShift_};
}

TPicture::TRows TPicture::rows()
{
    ownPixels();
    TRows rows{image_.bits(), image_.bytesPerLine(), width_, height_};
    if (paged()) {
        rows.pages = this;
        rows.pageShift = pageShift_;
    }
    return rows;
}

TColor TPicture::pixel(int x, int y) const
{
    if (isNull() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return clInvalid;
    if (!held(y, x))
        return fromRgb32(background_);
    return fromRgb32(reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x]);
}

void TPicture::copySpan(int y, int left, int right, uint32_t* to) const
{
    const auto* row = reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
    if (!paged()) {
        std::copy(row + left, row + right, to);
        return;
    }
    const TRows view = pageView();
    for (int x = left; x < right;) {
        const int end = view.pageEnd(y, x, right);
        if (held(y, x))
            std::copy(row + x, row + end, to);
        else
            std::fill(to, to + (end - x), background_);
        to += end - x;
        x = end;
    }
}

const uint32_t* TPicture::readSpan(int y, int left, int right, uint32_t* scratch) const
{
    const auto* row = reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
    if (paged()) {
        size_t first = 0, last = 0;
        pagesOf(y, left, right, first, last);
        for (size_t p = first; p <= last; ++p) {
            if ((pages_[p] & kHeld) == 0) {
                copySpan(y, left, right, scratch);
                return scratch;
            }
        }
    }
    return row + left;
}

void TPicture::clear(uint32_t rgb32)
{
    if (paged()) {
        clearPaged(rgb32);
    } else if (rgb32 != background_ || drawn_ == rect()) {
        image_.fill(rgb32);
    } else {
        const TRows to = rows();
        for (int y = drawn_.top(); y <= drawn_.bottom(); ++y)
            std::fill_n(to.row(y) + drawn_.left(), drawn_.width(), rgb32);
    }
    background_ = rgb32;
    drawn_ = QRect();
}

void TPicture::clearPaged(uint32_t rgb32)
{
    // Pages never shown are given back, runs of them at a time: within a
    // run, pages not held are given back again, which costs nothing. Pages
    // shown are filled, as the screen will want them again; with the colour
    // they have, only where drawn on since.
    ownPixels();
    if (rgb32 != background_ && unheld_ == 0 &&
        std::all_of(pages_.begin(), pages_.end(), [](uint8_t state) { return (state & kShown) != 0; })) {
        // All of it held and on the screen, as in a maximised window: one
        // fill of all its memory, the rows' padding too, which is one block
        // (row by row, rows a whole number of pages apart fill far slower).
        fillLongRow(pixelAt(0), image_.bytesPerLine() * height_ / 4, rgb32);
        return;
    }
    const QRect box = rgb32 == background_ ? drawn_ : rect();
    size_t runFirst = 0;
    size_t runEnd = 0; // past the last page to give back; runFirst when none
    for (size_t p = 0; p < pages_.size(); ++p) {
        uint8_t& state = pages_[p];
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
        giveBack(runFirst, runEnd - runFirst);
        runFirst = runEnd;
        fillPage(p, box, rgb32);
    }
    giveBack(runFirst, runEnd - runFirst);
}

void TPicture::fillPage(size_t p, const QRect& box, uint32_t rgb32)
{
    if (box.isEmpty())
        return;
    const qsizetype stride = image_.bytesPerLine();
    const qsizetype start = qsizetype(p) * pageSize();
    const qsizetype end = start + pageSize();
    const int top = std::max(box.top(), static_cast<int>(start / stride));
    const int bottom = std::min(box.bottom(), static_cast<int>((end - 1) / stride));
    for (int y = top; y <= bottom; ++y) {
        const qsizetype rowStart = qsizetype{y} * stride;
        const int from = std::max<qsizetype>(box.left(), (std::max(start, rowStart) - rowStart) / 4);
        const int to = std::min<qsizetype>(box.right() + 1, (end - rowStart) / 4);
        if (from < to)
            fillLongRow(pixelAt(rowStart) + from, to - from, rgb32);
    }
}

void TPicture::giveBack(size_t p, size_t count)
{
    if (count == 0)
        return;
    // If the system keeps the pages, they are only not given back: a page
    // taken again is filled before anyone reads it.
    madvise(pixelAt(qsizetype(p) * pageSize()), count * size_t(pageSize()), MADV_DONTNEED);
}

void TPicture::grow(int width, int height)
{
    if (image_.isNull()) {
        create(width, height);
        return;
    }
    const int w = std::max(width, width_);
    const int h = std::max(height, height_);
    if (w == width_ && h == height_)
        return;
    TPicture grown;
    grown.create(w, h);
    grown.background_ = background_;
    copyInto(grown);
    const uint32_t white = toRgb32(clWhite);
    if (background_ != white) {
        // The new strips are white, which is not the background.
        const TRows to = grown.rows();
        const QRect right(width_, 0, w - width_, height_);
        const QRect below(0, height_, w, h - height_);
        for (const QRect& strip : {right, below}) {
            grown.hold(strip);
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                std::fill_n(to.row(y) + strip.left(), strip.width(), white);
        }
        grown.drawn_ = grown.rect();
    } else {
        grown.drawn_ = drawn_;
    }
    take(std::move(grown.image_), grown.pageShift_);
    pages_ = std::move(grown.pages_);
    unheld_ = grown.unheld_;
    drawn_ = grown.drawn_;
}

void TPicture::copyInto(TPicture& grown) const
{
    const TRows from = pageView();
    const TRows to = grown.rows();
    for (int y = 0; y < height_; ++y) {
        if (!grown.paged()) {
            // Every pixel there is held: what is not held here is written
            // as the background.
            copySpan(y, 0, width_, to.row(y));
            continue;
        }
        // What is not held here needs no page there either: the grown
        // picture's background is this one's.
        for (int x = 0; x < width_;) {
            const int end = from.pageEnd(y, x, width_);
            if (held(y, x)) {
                grown.holdRow(y, x, end);
                copySpan(y, x, end, to.row(y) + x);
            }
            x = end;
        }
    }
}

bool TPicture::held(int y, int x) const
{
    if (!paged())
        return true;
    size_t p = 0, last = 0;
    pagesOf(y, x, x + 1, p, last);
    return (pages_[p] & kHeld) != 0;
}

void TPicture::ownPixels() const
{
    if (image_.isNull() || image_.isDetached())
        return;
    // Someone keeps a copy of the picture, which must not see what is drawn
    // from now on: the pixels are copied first, as Qt would, but into pages
    // laid out as these are, so that what is held stays where it was.
    if (paged()) {
        NewPixels fresh = newRgb32(width_, height_);
        if (fresh.pageShift == pageShift_ && fresh.image.bytesPerLine() == image_.bytesPerLine()) {
            uchar* to = fresh.image.bits();
            for (size_t p = 0; p < pages_.size(); ++p) {
                if ((pages_[p] & kHeld) == 0)
                    continue;
                const qsizetype start = qsizetype(p) * pageSize();
                const qsizetype end = std::min(start + pageSize(), image_.bytesPerLine() * height_);
                std::memcpy(to + start, image_.constBits() + start, size_t(end - start));
            }
            image_ = std::move(fresh.image);
            return;
        }
        // No memory of its own to be had: all of it, in Qt's.
        hold(rect());
        pages_.clear();
        unheld_ = 0;
        pageShift_ = 0;
    }
    image_.bits();
}

} // namespace toolkit
