#pragma once
// Geometry of the main window's board: which cell a world point falls in,
// and the zoom that fits the board into the surface.
#include "game/BoardTypes.h"

#include <algorithm>
#include <optional>

namespace app {

// The cell of the 9 by 10 grid under the world point, or none when the
// point lies beside the grid. Row and column are each checked, so a point
// right of the last column never wraps onto the next row. A point exactly
// on a border goes to the even row or column.
std::optional<game::TCellIndex> cellAtWorld(double WX, double WY);

// The zoom FitUnit asks for: the board, 14 world units across, takes about
// two thirds of the smaller side (the track bar then clamps it).
constexpr int fitUnitPosition(int width, int height)
{
    return std::min(width / 21, height / 21);
}

} // namespace app
