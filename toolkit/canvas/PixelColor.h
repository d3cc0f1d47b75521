#pragma once
// The one conversion between our colours ($00BBGGRR, red in the low byte)
// and the picture's 32-bit pixels (QRgb, 0xFFRRGGBB).
#include "toolkit/canvas/Colors.h"

#include <cstdint>

namespace toolkit {

// Pixels are stored with the alpha byte always set, so a colour compares
// equal to a pixel as a whole word.
constexpr uint32_t rgb32Opaque = 0xFF000000u;
constexpr uint32_t rgb32ColourBits = 0x00FFFFFFu;

// Swaps the red and blue bytes and sets the alpha byte.
constexpr uint32_t toRgb32(TColor c)
{
    return rgb32Opaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr TColor fromRgb32(uint32_t p)
{
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

} // namespace toolkit
