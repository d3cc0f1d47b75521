#include "toolkit/canvas/TPicture.h"

#include "toolkit/canvas/PixelColor.h"

#include <algorithm>

namespace toolkit {

void TPicture::create(int width, int height)
{
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image_.fill(toRgb32(clWhite));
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
    image_ = std::move(grown.image_);
}

TPicture::TRows TPicture::rows()
{
    return {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
}

TColor TPicture::pixel(int x, int y) const
{
    if (image_.isNull() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return clInvalid;
    return fromRgb32(reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x]);
}

} // namespace toolkit
