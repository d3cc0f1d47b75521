#pragma once
// Which pages of a large picture's memory hold pixels. Each page is either
// held, with the pixels in it, or not held: then it reads as the background
// and takes no memory. A page is taken when drawn on or shown, counts as
// shown once any of it is, and a Clear gives back the held pages the screen
// never showed. The pages are the system's, a power of two in size, so
// their arithmetic is shifts; the picture's rows lie in them one after the
// other, `stride` bytes apart.
//
// It knows no image: whoever owns the pixels makes them its own before
// asking for anything that writes, and says where they are.
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace toolkit {

class TPixelPages {
public:
    // The pages of 1 << shift bytes of a picture of the given size, its
    // rows `stride` bytes apart, none of them held, reading as
    // `background`. A shift of 0 means pixels not in pages: everything
    // then counts as held for good.
    void reset(int width, int height, qsizetype stride, int shift, uint32_t background);

    bool paged() const { return !states_.empty(); }
    int shift() const { return shift_; }
    // How many pages hold pixels, and whether all of them do.
    size_t held() const { return states_.size() - unheld_; }
    bool allHeld() const { return unheld_ == 0; }
    // The colour the pages not held read as, which a page is filled with
    // when it is taken.
    void setBackground(uint32_t rgb32) { background_ = rgb32; }

    // Whether column x of row y is in a held page.
    bool holds(int y, int x) const;
    // Whether every page that columns [from, to) of row y lie in is held.
    bool holdRun(int y, int from, int to) const;
    // The end of the page that column x of row y lies in, or limit if that
    // comes first (always, when the pixels are not in pages).
    int pageEnd(int y, int x, int limit) const
    {
        if (shift_ == 0)
            return limit;
        const qsizetype rowStart = qsizetype{y} * stride_;
        const qsizetype end = (((rowStart + qsizetype{x} * 4) >> shift_) + 1) << shift_;
        return static_cast<int>(std::min<qsizetype>(limit, (end - rowStart) / 4));
    }
    // The start of that page, or low if that comes later.
    int pageStart(int y, int x, int low) const
    {
        if (shift_ == 0)
            return low;
        const qsizetype rowStart = qsizetype{y} * stride_;
        const qsizetype start = ((rowStart + qsizetype{x} * 4) >> shift_) << shift_;
        return static_cast<int>(std::max<qsizetype>(low, (start - rowStart) / 4));
    }

    // Holds every page that `box` touches, clipped to the picture, whose
    // pixels are at `bits`.
    void hold(uchar* bits, const QRect& box);
    // Holds columns [from, to) of row y, all on the picture.
    void holdRow(uchar* bits, int y, int from, int to);
    // The pages of `box`, on the picture, are shown from now on.
    void show(const QRect& box);
    // Every pixel rgb32 from now on, which the pages not held read as:
    // pages never shown are given back, and those shown are filled where
    // `box` covers them (the rest of them has that colour already).
    void clear(uchar* bits, uint32_t rgb32, const QRect& box);
    // The held pages of the pixels at `from` into the same places at `to`.
    void copyHeld(const uchar* from, uchar* to) const;

private:
    enum : uint8_t { kHeld = 1, kShown = 2 };

    qsizetype pageSize() const { return qsizetype{1} << shift_; }
    qsizetype bytes() const { return stride_ * height_; }
    // The pages that columns [from, to) of row y lie in: [first, last].
    void pagesOf(int y, int from, int to, size_t& first, size_t& last) const;
    // Maps long runs of the pages not held in `box` (on the picture) ahead.
    void populate(uchar* bits, const QRect& box) const;
    // Page p filled with the background and held.
    void takePage(uchar* bits, size_t p);
    // Gives back `count` pages from p on, in one piece.
    void giveBack(uchar* bits, size_t p, size_t count) const;
    // Fills what page p holds of `box` with rgb32.
    void fillPage(uchar* bits, size_t p, const QRect& box, uint32_t rgb32) const;

    // The pages' states in the order of their addresses; empty when the
    // pixels are not in pages.
    std::vector<uint8_t> states_;
    size_t unheld_ = 0;
    int shift_ = 0;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    uint32_t background_ = 0;
};

} // namespace toolkit
