#pragma once
// The value types of the board: cells of the 9 by 10 grid, their states,
// one jump, and what the next click on the board means.
#include "base/Faults.h"

#include <cstdint>

namespace game {

// A cell of the grid, row * 10 + column; row 0 is the top, column 0 the left.
using TCellIndex = uint8_t;
constexpr int kRows = 9;
constexpr int kColumns = 10;
constexpr int kCellCount = kRows * kColumns;
// Every playable cell of every board lies in this range.
constexpr int kFirstPlayableCell = 13;
constexpr int kLastPlayableCell = 75;

// Steps between orthogonal neighbours, in the order jumps are tried.
constexpr int kDirections[] = {-10, -1, +1, +10};

// An integer used as a cell index must name a cell of the grid.
constexpr TCellIndex toCellIndex(int value)
{
    if (value < 0 || value >= kCellCount)
        throw base::ERangeError();
    return static_cast<TCellIndex>(value);
}

enum class TCellState : uint8_t { csOutside = 0, csEmpty = 1, csPeg = 2 };

struct TMoveRec {
    TCellIndex From = 0;
    TCellIndex To = 0;
    friend constexpr bool operator==(const TMoveRec&, const TMoveRec&) = default;
};
static_assert(sizeof(TMoveRec) == 2);

enum class TPlayState : uint8_t { stGameOver = 0, stRemoveFirst = 1, stSelectPeg = 2, stSelectTarget = 3 };

// How a cell is drawn: the chosen peg is the only highlighted one.
enum class TCellLook : uint8_t { Normal, Highlighted };

} // namespace game
