#include "toolkit/canvas/TReachedPixels.h"

namespace toolkit {

void TReachedPixels::prepare(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    const int words = (width + 63) / 64;
    // Made apart and then taken, so a failed allocation leaves the old size
    // and its clear bits in place.
    std::vector<uint64_t> bits(static_cast<size_t>(words) * static_cast<size_t>(height), 0);
    std::vector<int> rowLeft(static_cast<size_t>(height), INT_MAX);
    std::vector<int> rowRight(static_cast<size_t>(height), -1);
    bits_.swap(bits);
    rowLeft_.swap(rowLeft);
    rowRight_.swap(rowRight);
    width_ = width;
    height_ = height;
    words_ = words;
    top_ = INT_MAX;
    bottom_ = -1;
}

TReachedPixels::TBox TReachedPixels::noted() const
{
    TBox box{INT_MAX, top_, -1, bottom_};
    for (int y = top_; y <= bottom_; ++y) {
        const auto i = static_cast<size_t>(y);
        box.left = std::min(box.left, rowLeft_[i]);
        box.right = std::max(box.right, rowRight_[i]);
    }
    return box;
}

void TReachedPixels::clear() noexcept
{
    for (int y = top_; y <= bottom_; ++y) {
        const auto i = static_cast<size_t>(y);
        if (rowLeft_[i] > rowRight_[i])
            continue;
        uint64_t* r = row(y);
        // The end words apart: a fill's rows are mostly a word or two wide,
        // far less than a call to memset costs.
        const int first = rowLeft_[i] >> 6;
        const int last = rowRight_[i] >> 6;
        r[first] = 0;
        r[last] = 0;
        if (last - first > 1)
            std::fill(r + first + 1, r + last, uint64_t{0});
        rowLeft_[i] = INT_MAX;
        rowRight_[i] = -1;
    }
    top_ = INT_MAX;
    bottom_ = -1;
}

} // namespace toolkit
