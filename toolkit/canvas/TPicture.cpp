#include "toolkit/canvas/TPicture.h"

#include "toolkit/canvas/PixelColor.h"

#include <QtNumeric>

#include <algorithm>
#include <bit>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {
namespace {

// From this size on a picture's pixels get memory of their own.
constexpr qsizetype kMapFrom = qsizetype{1} << 20;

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
    // Counted in qsizetype, as QImage counts them, and checked before the
    // system is asked for any: on a 32-bit machine a count that wrapped
    // round would be one it can map, smaller than the rows need.
    qsizetype rowBytes = 0;
    qsizetype plainBytes = 0;
    if (qMulOverflow(qsizetype{width}, qsizetype{4}, &rowBytes) || qMulOverflow(rowBytes, qsizetype{height}, &plainBytes))
        return {}; // larger than any picture can be: none
    const size_t page = pageBytes();
    const auto pageSize = static_cast<qsizetype>(page);
    // Rows padded to whole pages where that costs at most half a row: then
    // the columns a window shows of each row take pages of their own.
    const qsizetype padding = (pageSize - rowBytes % pageSize) % pageSize;
    qsizetype stride = rowBytes;
    if (padding <= rowBytes / 2 && qAddOverflow(rowBytes, padding, &stride))
        stride = rowBytes;
    qsizetype bytes = 0;
    const bool large = plainBytes >= kMapFrom && !qMulOverflow(stride, qsizetype{height}, &bytes);
    if (large && std::has_single_bit(page) && page >= 4) {
        void* address = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (address != MAP_FAILED) {
            // The image owns the mapping once it stands; until then, and if
            // anything on the way throws, the mapping is undone here.
            std::unique_ptr<Mapping> mapping;
            try {
                mapping = std::make_unique<Mapping>(Mapping{address, size_t(bytes)});
                QImage image(static_cast<uchar*>(address), width, height, stride,
                             QImage::Format_RGB32, &unmap, mapping.get());
                if (!image.isNull()) {
                    mapping.release();
                    return {std::move(image), pageShift(page)};
                }
            } catch (...) {
                munmap(address, size_t(bytes));
                throw;
            }
            munmap(address, size_t(bytes));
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
    pages_.reset(width_, height_, image_.bytesPerLine(), image_.isNull() ? 0 : pageShift, background_);
}

void TPicture::create(int width, int height)
{
    NewPixels pixels = newRgb32(std::max(width, 1), std::max(height, 1));
    background_ = toRgb32(clWhite);
    take(std::move(pixels.image), pixels.pageShift);
    // Pages not held read as the background already.
    if (!paged())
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
    pages_.show(box);
    return image_;
}

void TPicture::hold(const QRect& box) const
{
    if (pages_.allHeld())
        return;
    ownPixels();
    pages_.hold(pixels(), box);
}

size_t TPicture::heldPages() const
{
    if (!paged()) {
        const auto page = static_cast<qsizetype>(pageBytes());
        return isNull() ? 0 : size_t((image_.bytesPerLine() * height_ + page - 1) / page);
    }
    return pages_.held();
}

TPicture::TRows TPicture::rows()
{
    ownPixels();
    TRows rows{image_.bits(), image_.bytesPerLine(), width_, height_};
    if (paged())
        rows.pages = &pages_;
    return rows;
}

TColor TPicture::pixel(int x, int y) const
{
    if (isNull() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return clInvalid;
    if (!pages_.holds(y, x))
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
    for (int x = left; x < right;) {
        const int end = pages_.pageEnd(y, x, right);
        if (pages_.holds(y, x))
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
    if (!pages_.holdRun(y, left, right)) {
        copySpan(y, left, right, scratch);
        return scratch;
    }
    return row + left;
}

void TPicture::clear(uint32_t rgb32)
{
    if (paged()) {
        // Pages shown keep the colour they have where not drawn on since.
        ownPixels();
        pages_.clear(pixels(), rgb32, rgb32 == background_ ? drawn_ : rect());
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
    grown.pages_.setBackground(background_);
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
    image_ = std::move(grown.image_);
    width_ = image_.width();
    height_ = image_.height();
    pages_ = std::move(grown.pages_);
    drawn_ = grown.drawn_;
}

void TPicture::copyInto(TPicture& grown) const
{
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
            const int end = pages_.pageEnd(y, x, width_);
            if (pages_.holds(y, x)) {
                to.hold(y, x, end);
                copySpan(y, x, end, to.row(y) + x);
            }
            x = end;
        }
    }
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
        if (fresh.pageShift == pages_.shift() && fresh.image.bytesPerLine() == image_.bytesPerLine()) {
            pages_.copyHeld(image_.constBits(), fresh.image.bits());
            image_ = std::move(fresh.image);
            return;
        }
        // No memory of its own to be had: all of it, in Qt's.
        pages_.hold(pixels(), rect());
        pages_.reset(width_, height_, image_.bytesPerLine(), 0, background_);
    }
    image_.bits();
}

} // namespace toolkit
