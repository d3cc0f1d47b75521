#include "toolkit/canvas/TPicture.h"

#include "toolkit/canvas/PixelColor.h"

#include <algorithm>
#include <memory>

#include <sys/mman.h>

namespace toolkit {
namespace {

// From this size on a picture's pixels get memory of their own with every
// page mapped at once: filled for the first time, a fresh picture of a
// maximised window otherwise takes a page fault for each of its thousand
// 4 kB pages, several milliseconds of the start.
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

QImage newRgb32(int width, int height)
{
    const qsizetype stride = qsizetype{width} * 4;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
#ifdef MAP_POPULATE
    if (bytes >= kMapFrom) {
        void* address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (address != MAP_FAILED) {
            // The image owns the mapping once it stands; until then, and if
            // anything on the way throws, the mapping is undone here.
            std::unique_ptr<Mapping> mapping;
            try {
                mapping = std::make_unique<Mapping>(Mapping{address, bytes});
                QImage image(static_cast<uchar*>(address), width, height, stride, QImage::Format_RGB32, &unmap,
                             mapping.get());
                if (!image.isNull()) {
                    mapping.release();
                    return image;
                }
            } catch (...) {
                munmap(address, bytes);
                throw;
            }
            munmap(address, bytes);
        }
    }
#endif
    // Small, or no memory to map: Qt's own allocation.
    return QImage(width, height, QImage::Format_RGB32);
}

} // namespace

void TPicture::take(QImage image)
{
    image_ = std::move(image);
    width_ = image_.width();
    height_ = image_.height();
}

void TPicture::create(int width, int height)
{
    take(newRgb32(std::max(width, 1), std::max(height, 1)));
    background_ = toRgb32(clWhite);
    image_.fill(background_);
    drawn_ = QRect();
}

void TPicture::clear(uint32_t rgb32)
{
    if (rgb32 != background_ || drawn_ == image_.rect()) {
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
    const int w = std::max(width, image_.width());
    const int h = std::max(height, image_.height());
    if (w == image_.width() && h == image_.height())
        return;
    TPicture grown;
    grown.create(w, h);
    const TRows to = grown.rows();
    const int oldWidth = image_.width();
    for (int y = 0; y < image_.height(); ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
        std::copy(src, src + oldWidth, to.row(y));
    }
    // The new strips are white, which need not be the background.
    grown.background_ = background_;
    grown.drawn_ = drawn_ | (background_ == toRgb32(clWhite) ? QRect() : QRect(0, 0, w, h));
    take(std::move(grown.image_));
    background_ = grown.background_;
    drawn_ = grown.drawn_;
}

TPicture::TRows TPicture::rows()
{
    return {image_.bits(), image_.bytesPerLine(), width_, height_};
}

TColor TPicture::pixel(int x, int y) const
{
    if (isNull() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return clInvalid;
    return fromRgb32(reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x]);
}

} // namespace toolkit
