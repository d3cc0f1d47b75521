#pragma once
// How the canvas combines its pen with the picture, what its brush paints,
// and where a flood fill stops.
#include <cstdint>

namespace toolkit {

enum class TPenMode : uint8_t { Copy, Xor, Not, Merge, Mask };
enum class TBrushStyle : uint8_t { Solid, Clear, DiagCross };
enum class TFillStyle : uint8_t { Border, Surface };

} // namespace toolkit
