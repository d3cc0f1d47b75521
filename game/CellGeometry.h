#pragma once
// Where the cells of the 9 by 10 grid lie in world coordinates, and which
// cell a world point falls in. Cell (row R, column C) is the square from
// 2C-9 to 2C-7 in X and from 2R-9 to 2R-7 in Y, world Y growing downwards.
#include "base/CheckedMath.h"
#include "game/BoardTypes.h"

#include <optional>

namespace game {

struct TWorldPoint {
    double X = 0;
    double Y = 0;
};

// The square of one cell: Left < Right, Top < Bottom in world units.
struct TCellSquare {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

constexpr int rowOf(TCellIndex cell) { return cell / kColumns; }
constexpr int columnOf(TCellIndex cell) { return cell % kColumns; }

constexpr TCellSquare cellSquare(TCellIndex cell)
{
    const int r = rowOf(cell);
    const int c = columnOf(cell);
    return {2.0 * c - 9, 2.0 * r - 9, 2.0 * c - 7, 2.0 * r - 7};
}

constexpr TWorldPoint cellCentre(TCellIndex cell)
{
    return {2.0 * columnOf(cell) - 8, 2.0 * rowOf(cell) - 8};
}

// The cell under the world point, or none when the point lies beside the
// grid. Row and column are each checked, so a point right of the last
// column never wraps onto the next row. A point exactly on a border goes
// to the even row or column.
inline std::optional<TCellIndex> cellAtWorld(double WX, double WY)
{
    const int row = base::roundHalfEven32(WY / 2 + 4);
    const int column = base::roundHalfEven32(WX / 2 + 4);
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return std::nullopt;
    return static_cast<TCellIndex>(row * kColumns + column);
}

} // namespace game
