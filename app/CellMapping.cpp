/*
 * Turns a world point into a board cell: each coordinate is halved, shifted by four and rounded.
 */
#include "app/CellMapping.h"

#include "toolkit/CheckedMath.h"

namespace app {

std::optional<game::TCellIndex> cellAtWorld(double WX, double WY)
{
    // WY = 1 gives 4.5, which rounds to the even row 4.
    const int row = toolkit::roundHalfEven32(WY / 2 + 4);
    const int column = toolkit::roundHalfEven32(WX / 2 + 4);
    if (row < 0 || row >= game::kRows || column < 0 || column >= game::kColumns)
        return std::nullopt;
    return static_cast<game::TCellIndex>(row * game::kColumns + column);
}

} // namespace app
