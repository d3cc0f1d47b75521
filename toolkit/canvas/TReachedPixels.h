#pragma once
// Which pixels a flood fill has reached: one bit per pixel, all clear
// between fills. It lives as long as the canvas, so a small fill on a large
// picture pays only for the rows it touches: after the fill those rows'
// bits are cleared again, from the columns noted per row.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

namespace toolkit {

class TReachedPixels {
public:
    // Sized for a picture of width by height, all clear. If the memory for
    // a new size cannot be had, it is left as it was.
    void prepare(int width, int height);

    uint64_t* row(int y) { return bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_); }

    // Bits of row y between left and right (inclusive) may have been set.
    void note(int y, int left, int right)
    {
        const auto i = static_cast<size_t>(y);
        rowLeft_[i] = std::min(rowLeft_[i], left);
        rowRight_[i] = std::max(rowRight_[i], right);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }

    // Clears every bit noted since the last clear.
    void clear() noexcept;

    // The box of the columns and rows noted since the last clear, inclusive;
    // right < left when nothing was.
    struct TBox {
        int left;
        int top;
        int right;
        int bottom;
    };
    TBox noted() const;

    static bool test(const uint64_t* bits, int x) { return ((bits[x >> 6] >> (x & 63)) & 1u) != 0; }
    // The first x in [from, limit) whose bit equals `set`, or limit.
    static int next(const uint64_t* bits, int from, int limit, bool set);
    // The last x in [low, from] whose bit equals `set`, or low - 1.
    static int previous(const uint64_t* bits, int from, int low, bool set);
    // Sets the bits of [from, end).
    static void set(uint64_t* bits, int from, int end);

private:
    int width_ = 0;
    int height_ = 0;
    int words_ = 0; // per row
    std::vector<uint64_t> bits_;
    std::vector<int> rowLeft_;
    std::vector<int> rowRight_;
    int top_ = INT_MAX; // rows noted since the last clear
    int bottom_ = -1;
};

inline int TReachedPixels::next(const uint64_t* bits, int from, int limit, bool set)
{
    if (from >= limit)
        return limit;
    const uint64_t flip = set ? 0 : ~uint64_t{0};
    int i = from >> 6;
    uint64_t word = (bits[i] ^ flip) & (~uint64_t{0} << (from & 63));
    for (;;) {
        if (word != 0)
            return std::min(i * 64 + std::countr_zero(word), limit);
        ++i;
        if (i * 64 >= limit)
            return limit;
        word = bits[i] ^ flip;
    }
}

inline int TReachedPixels::previous(const uint64_t* bits, int from, int low, bool set)
{
    if (from < low)
        return low - 1;
    const uint64_t flip = set ? 0 : ~uint64_t{0};
    int i = from >> 6;
    uint64_t word = (bits[i] ^ flip) & (~uint64_t{0} >> (63 - (from & 63)));
    for (;;) {
        if (word != 0)
            return std::max(i * 64 + 63 - std::countl_zero(word), low - 1);
        if (i * 64 <= low)
            return low - 1;
        word = bits[--i] ^ flip;
    }
}

inline void TReachedPixels::set(uint64_t* bits, int from, int end)
{
    const int i = from >> 6;
    const int j = (end - 1) >> 6;
    const uint64_t head = ~uint64_t{0} << (from & 63);
    const uint64_t tail = ~uint64_t{0} >> (63 - ((end - 1) & 63));
    if (i == j) {
        bits[i] |= head & tail;
        return;
    }
    bits[i] |= head;
    // Most runs end in the next word, which needs no call to memset.
    if (j - i > 1)
        std::fill(bits + i + 1, bits + j, ~uint64_t{0});
    bits[j] |= tail;
}

} // namespace toolkit
