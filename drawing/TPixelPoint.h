#pragma once
// A pixel position on the drawing surface, in 32-bit signed integers.
#include <cstdint>

struct TPixelPoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};
