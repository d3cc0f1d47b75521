#pragma once
// The six compiled-in start positions: the full cross, four waypoints of a
// full-board game, and the full 37-hole variant.
#include "game/BoardTypes.h"
#include "toolkit/checked/CheckedArray.h"

#include <array>
#include <cstdint>

namespace game {

constexpr int kStartPositionCount = 6;

using TBoardCells = toolkit::TCheckedArray<TCellState, kCellCount>;

namespace detail {

// Rows 1..7 of one board, each the cell codes of columns 1..7
// (0 outside, 1 empty hole, 2 peg); every other cell is outside.
using TBoardRows = std::array<const char*, 7>;

constexpr TBoardCells boardFromRows(const TBoardRows& rows)
{
    TBoardCells cells;
    cells.fill(TCellState::csOutside);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            cells[(r + 1) * kColumns + (c + 1)] = static_cast<TCellState>(rows[r][c] - '0');
    return cells;
}

// One column of this table is one start position, rows 1 to 7 top down.
constexpr std::array<TBoardRows, kStartPositionCount> kStartRows = {{
    // 0: from the start (33-hole cross, full)
    {"0022200", "0022200", "2222222", "2222222", "2222222", "0022200", "0022200"},
    // 1: waypoint 1
    {"0022200", "0022200", "2222222", "2222122", "2222212", "0021100", "0011100"},
    // 2: waypoint 2
    {"0022200", "0022100", "2221211", "2222221", "2222211", "0021100", "0011100"},
    // 3: waypoint 3
    {"0011100", "0012100", "2122211", "2212221", "2222211", "0021100", "0011100"},
    // 4: waypoint 4
    {"0011100", "0012100", "1122211", "1222221", "1121211", "0011100", "0011100"},
    // 5: the variant (37 holes, full)
    {"0022200", "0222220", "2222222", "2222222", "2222222", "0222220", "0022200"},
}};

constexpr auto buildStartPositions()
{
    toolkit::TCheckedArray<TBoardCells, kStartPositionCount> boards;
    for (int p = 0; p < kStartPositionCount; ++p)
        boards[p] = boardFromRows(kStartRows[p]);
    return boards;
}

} // namespace detail

// The boards, in the cell order of `Board`.
constexpr auto StartPositions = detail::buildStartPositions();

namespace detail {

constexpr auto countStartPegs()
{
    toolkit::TCheckedArray<uint8_t, kStartPositionCount> counts;
    for (int p = 0; p < kStartPositionCount; ++p) {
        int pegs = 0;
        for (int cell = 0; cell < kCellCount; ++cell)
            pegs += StartPositions[p][cell] == TCellState::csPeg ? 1 : 0;
        counts[p] = static_cast<uint8_t>(pegs);
    }
    return counts;
}

constexpr bool pegCountsAre(const uint8_t (&expected)[kStartPositionCount])
{
    for (int p = 0; p < kStartPositionCount; ++p)
        if (countStartPegs()[p] != expected[p])
            return false;
    return true;
}

} // namespace detail

// The number of pegs on each board, counted from the boards themselves.
constexpr auto StartPegCounts = detail::countStartPegs();
// A typing slip in a board above shows here, at compile time.
static_assert(detail::pegCountsAre({33, 26, 21, 16, 11, 37}));

// A cell that is outside the board on every start position, and so for the
// whole of every game.
constexpr TCellIndex kAlwaysOutsideCell = 0;
static_assert([] {
    for (int p = 0; p < kStartPositionCount; ++p)
        if (StartPositions[p][kAlwaysOutsideCell] != TCellState::csOutside)
            return false;
    return true;
}());

// Labels of the start-position choice, in number order.
constexpr const char* kStartPositionLabels[kStartPositionCount] = {
    "先頭から", "通過点１から", "通過点２から", "通過点３から", "通過点４から", "変形版",
};

} // namespace game
