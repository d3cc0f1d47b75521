#pragma once
// What the canvas knows of the rectangle it filled last: its pixels hold
// one colour, or two after a hatch over it, for as long as nothing else is
// drawn inside it. A fill seeded in it again then needs to look only at
// the rectangle's edges, not at every pixel inside.
#include <array>
#include <cstddef>
#include <cstdint>

namespace toolkit {

class TKnownBlock {
public:
    // Columns [left, right) of rows top to bottom.
    struct TArea {
        int left;
        int right;
        int top;
        int bottom;
    };

    bool known() const { return count_ > 0; }
    const TArea& area() const { return area_; }
    // The colours its pixels may have (all of them hold one of these).
    const uint32_t* colours() const { return colours_.data(); }
    int colourCount() const { return count_; }

    // The whole area holds `colour`.
    void paintedSolid(const TArea& area, uint32_t colour)
    {
        area_ = area;
        colours_[0] = colour;
        count_ = 1;
    }
    // Some pixels of the known area, maybe all, now hold `colour`.
    void paintedSome(uint32_t colour)
    {
        for (int i = 0; i < count_; ++i)
            if (colours_[static_cast<std::size_t>(i)] == colour)
                return;
        if (count_ == static_cast<int>(colours_.size())) {
            forget();
            return;
        }
        colours_[static_cast<std::size_t>(count_++)] = colour;
    }
    void forget() { count_ = 0; }
    // Pixels in columns [left, right) of rows [top, bottom) may have
    // changed: if any of them is in the area, it is no longer known.
    void touched(int64_t left, int64_t top, int64_t right, int64_t bottom)
    {
        if (count_ > 0 && left < area_.right && right > area_.left && top <= area_.bottom && bottom > area_.top)
            forget();
    }

private:
    TArea area_{0, 0, 0, -1};
    std::array<uint32_t, 2> colours_{};
    int count_ = 0;
};

} // namespace toolkit
