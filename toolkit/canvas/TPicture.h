#pragma once
// The pixels a canvas draws on: a 32-bit picture (QImage::Format_RGB32),
// made white, that can grow but never shrinks. It knows the colour it was
// last made all over and the box drawn on since, so that making it one
// colour again costs only that box.
//
// A large picture lives in memory of its own, in pages that are each
// either held, with the pixels in them, or not held: then they read as the
// background and take no memory. Pages are taken when drawn on or shown,
// and a Clear gives back those the screen has never shown. So a picture
// made for a maximised window costs, while the window is smaller, little
// more than the part the window shows. Its rows are padded to whole pages
// where that costs at most half a row, so that the part a window shows
// takes no page beside it.
#include "toolkit/canvas/Colors.h"
#include "toolkit/canvas/TPixelPages.h"

#include <QImage>
#include <QRect>

#include <cstddef>
#include <cstdint>

namespace toolkit {

class TPicture {
public:
    // Direct access to the rows for one drawing call, taken once per call:
    // QImage::bits() checks for sharing every time it is called. The pixels
    // a call writes or reads must be held first: the canvas holds the box
    // of each call before it draws, and a flood fill, whose box is not
    // known beforehand, holds each run with hold() as it goes.
    struct TRows {
        uchar* bits = nullptr;
        qsizetype stride = 0; // bytes per row
        int width = 0;
        int height = 0;
        TPixelPages* pages = nullptr; // null when every page is held for good

        uint32_t* row(int64_t y) const { return reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(y) * stride); }
        bool contains(int64_t x, int64_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }
        // No padding at the row ends: whole rows are one block.
        bool gapless() const { return stride == qsizetype{width} * 4; }
        // Holds columns [from, to) of row y, all on the picture.
        void hold(int y, int from, int to) const
        {
            if (pages != nullptr)
                pages->holdRow(bits, y, from, to);
        }
        // The end of the page that column x of row y lies in, or limit if
        // that comes first.
        int pageEnd(int y, int x, int limit) const { return pages == nullptr ? limit : pages->pageEnd(y, x, limit); }
        // The start of that page, or low if that comes later.
        int pageStart(int y, int x, int low) const { return pages == nullptr ? low : pages->pageStart(y, x, low); }
    };

    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // The whole picture, every page held first: for whoever reads all of it.
    const QImage& image() const;
    // The picture for the screen to show `area` of: that area is held and
    // counts as shown from now on.
    const QImage& show(const QRect& area);
    QRect rect() const { return {0, 0, width_, height_}; }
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
    // Columns [left, right) of row y, all on the picture, into `to`,
    // without taking any page.
    void copySpan(int y, int left, int right, uint32_t* to) const;
    // The same columns to read: in place where every page of them is held,
    // else copied into `scratch` (room for right - left pixels). Either way
    // pointing at column `left`.
    const uint32_t* readSpan(int y, int left, int right, uint32_t* scratch) const;
    // Every pixel the given colour: where that is the colour the picture
    // was last made all over, only the box drawn on since is filled. Pages
    // never shown are given back instead.
    void clear(uint32_t rgb32);
    // What a drawing call is about to change, so that clear() knows it:
    // its pages are held.
    void willDraw(const QRect& box)
    {
        drawn_ |= box;
        hold(box);
    }
    // What a flood fill has changed, its runs held as it went.
    void haveFilled(const QRect& box) { drawn_ |= box; }
    // The colour of the last clear (white for a new picture), which every
    // pixel outside drawnBox() still has.
    uint32_t background() const { return background_; }
    QRect drawnBox() const { return drawn_; }

    // Whether the picture lives in pages of its own that it may give back.
    bool paged() const { return pages_.paged(); }
    // How many of the system's pages hold pixels: all of them unless the
    // picture is paged.
    size_t heldPages() const;

private:
    void take(QImage image, int pageShift);
    // Holds every page that `box` touches, clipped to the picture.
    void hold(const QRect& box) const;
    // The pixels, ours to write once ownPixels() has made them so, also from
    // a const reader that takes a page.
    uchar* pixels() const { return const_cast<uchar*>(image_.constBits()); }
    void copyInto(TPicture& grown) const;
    // Makes the pixels this picture's alone before any are written.
    void ownPixels() const;

    // Mutable for ownPixels(): a copy made before a const reader takes a
    // page changes no pixel anyone sees.
    mutable QImage image_;
    uint32_t background_ = 0;
    QRect drawn_;
    int width_ = 0;
    int height_ = 0;
    // Which pages hold pixels, when the picture lives in pages of its own.
    // Taking a page changes no pixel anyone sees, so readers that hold what
    // they read stay const.
    mutable TPixelPages pages_;
};

} // namespace toolkit
