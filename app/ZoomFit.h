#pragma once
// The zoom that FitUnit asks for.
#include <algorithm>

namespace app {

// The board, 14 world units across, takes about two thirds of the smaller
// side of the surface (the track bar then clamps it into its range).
constexpr int fitUnitPosition(int width, int height)
{
    return std::min(width / 21, height / 21);
}

} // namespace app
