#pragma once
// The pixels a canvas draws on: a 32-bit picture (QImage::Format_RGB32),
// made white, that can grow but never shrinks. It knows the colour it was
// last made all over and the box drawn on since, so that making it one
// colour again costs only that box.
#include "toolkit/canvas/Colors.h"

#include <QImage>
#include <QRect>

#include <cstdint>

namespace toolkit {

class TPicture {
public:
    // Direct access to the rows for one drawing call, taken once per call:
    // QImage::bits() checks for sharing every time it is called.
    struct TRows {
        uchar* bits = nullptr;
        qsizetype stride = 0; // bytes per row
        int width = 0;
        int height = 0;

        uint32_t* row(int64_t y) const { return reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(y) * stride); }
        bool contains(int64_t x, int64_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }
        // No padding at the row ends: whole rows are one block.
        bool gapless() const { return stride == qsizetype{width} * 4; }
    };

    const QImage& image() const { return image_; }
    // Kept beside the image: every drawing call asks for them, and QImage
    // answers each time with a call into Qt.
    bool isNull() const { return width_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Makes a white picture of the given size (at least 1 by 1), replacing
    // any other.
    void create(int width, int height);
    // Grows to at least the given size, keeping what is drawn; the new area
    // is white.
    void grow(int width, int height);

    TRows rows();
    // The colour at (x, y), or clInvalid outside the picture.
    TColor pixel(int x, int y) const;
    // Every pixel the given colour: where that is the colour the picture
    // was last made all over, only the box drawn on since is filled.
    void clear(uint32_t rgb32);
    // What a drawing call is about to change, so that clear() knows it.
    void willDraw(const QRect& box) { drawn_ |= box; }
    // The colour of the last clear (white for a new picture), which every
    // pixel outside drawnBox() still has.
    uint32_t background() const { return background_; }
    QRect drawnBox() const { return drawn_; }

private:
    void take(QImage image);

    QImage image_;
    uint32_t background_ = 0;
    QRect drawn_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace toolkit
