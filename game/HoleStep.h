#pragma once
// Where a keyboard cursor on the board goes: from a hole to the nearest
// hole one way along its row or column, across any cells beside the board.
#include "game/BoardTypes.h"
#include "game/CellGeometry.h"
#include "game/StartPositions.h"

#include <cstdint>
#include <optional>

namespace game {

enum class TStepWay : uint8_t { Up, Left, Right, Down };

// The step between a cell and its neighbour that way: -10, -1, +1 or +10.
constexpr int cellStepOf(TStepWay way)
{
    switch (way) {
    case TStepWay::Up: return -kColumns;
    case TStepWay::Left: return -1;
    case TStepWay::Right: return 1;
    case TStepWay::Down: return kColumns;
    }
    return 0;
}

// The nearest hole from `from` that way in its row or column; none when
// there is no hole that way.
inline std::optional<TCellIndex> holeToward(const TBoardCells& board, TCellIndex from, TStepWay way)
{
    int row = rowOf(from);
    int column = columnOf(from);
    const int rowStep = way == TStepWay::Up ? -1 : way == TStepWay::Down ? 1 : 0;
    const int columnStep = way == TStepWay::Left ? -1 : way == TStepWay::Right ? 1 : 0;
    for (;;) {
        row += rowStep;
        column += columnStep;
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            return std::nullopt;
        const auto cell = static_cast<TCellIndex>(row * kColumns + column);
        if (board[cell] != TCellState::csOutside)
            return cell;
    }
}

} // namespace game
