#pragma once
// The compiled-in start positions: the full cross, four waypoints of a
// full-board game, and the full 37-hole variant.
#include "base/CheckedArray.h"
#include "game/BoardTypes.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace game {

// How a game from a start position opens: a full board first loses one peg
// of the player's choosing; a waypoint goes straight to moving pegs.
enum class TOpening : uint8_t { RemoveFirstPeg, MovePeg };

namespace detail {

// Rows 1..7 of one board, each the cell codes of columns 1..7
// (0 outside, 1 empty hole, 2 peg); every other cell is outside.
using TBoardRows = std::array<const char*, 7>;

struct TStartPositionRow {
    const char* label;
    TOpening opening;
    TBoardRows rows;
};

// One line of this table is one start position, in number order: the label
// of its choice, how its game opens, and its board rows 1 to 7, top down.
constexpr TStartPositionRow kStartTable[] = {
    {"先頭から", TOpening::RemoveFirstPeg, // the 33-hole cross, full
     {"0022200", "0022200", "2222222", "2222222", "2222222", "0022200", "0022200"}},
    {"通過点１から", TOpening::MovePeg,
     {"0022200", "0022200", "2222222", "2222122", "2222212", "0021100", "0011100"}},
    {"通過点２から", TOpening::MovePeg,
     {"0022200", "0022100", "2221211", "2222221", "2222211", "0021100", "0011100"}},
    {"通過点３から", TOpening::MovePeg,
     {"0011100", "0012100", "2122211", "2212221", "2222211", "0021100", "0011100"}},
    {"通過点４から", TOpening::MovePeg,
     {"0011100", "0012100", "1122211", "1222221", "1121211", "0011100", "0011100"}},
    {"変形版", TOpening::RemoveFirstPeg, // the variant: 37 holes, full
     {"0022200", "0222220", "2222222", "2222222", "2222222", "0222220", "0022200"}},
};

} // namespace detail

constexpr int kStartPositionCount = static_cast<int>(std::size(detail::kStartTable));

using TBoardCells = base::TCheckedArray<TCellState, kCellCount>;

namespace detail {

constexpr TBoardCells boardFromRows(const TBoardRows& rows)
{
    TBoardCells cells;
    cells.fill(TCellState::csOutside);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            cells[(r + 1) * kColumns + (c + 1)] = static_cast<TCellState>(rows[r][c] - '0');
    return cells;
}

// One column of the table, by start-position number; the index is checked.
template <typename Column>
constexpr auto columnOf(Column column)
{
    base::TCheckedArray<decltype(column(kStartTable[0])), kStartPositionCount> values;
    for (int p = 0; p < kStartPositionCount; ++p)
        values[p] = column(kStartTable[p]);
    return values;
}

} // namespace detail

// The boards, in the cell order of `Board`.
constexpr auto StartPositions = detail::columnOf([](const detail::TStartPositionRow& row) {
    return detail::boardFromRows(row.rows);
});

// How a game from each start position opens.
constexpr auto StartOpenings = detail::columnOf([](const detail::TStartPositionRow& row) { return row.opening; });

// Labels of the start-position choice, in number order.
constexpr auto kStartPositionLabels = detail::columnOf([](const detail::TStartPositionRow& row) { return row.label; });

namespace detail {

constexpr int countOn(const TBoardCells& board, TCellState state)
{
    int n = 0;
    for (const TCellState s : board)
        n += s == state ? 1 : 0;
    return n;
}

} // namespace detail

// The number of pegs on each board, counted from the boards themselves.
constexpr auto StartPegCounts = [] {
    base::TCheckedArray<uint8_t, kStartPositionCount> counts;
    for (int p = 0; p < kStartPositionCount; ++p)
        counts[p] = static_cast<uint8_t>(detail::countOn(StartPositions[p], TCellState::csPeg));
    return counts;
}();
// A typing slip in a board above shows here, at compile time.
static_assert([] {
    constexpr uint8_t expected[] = {33, 26, 21, 16, 11, 37};
    if (std::size(expected) != kStartPositionCount)
        return false;
    for (int p = 0; p < kStartPositionCount; ++p)
        if (StartPegCounts[p] != expected[p])
            return false;
    return true;
}());

// Only a board with no empty hole can open by taking a peg off, and such a
// board has no other way to open: a slip in the opening column shows here.
static_assert([] {
    for (int p = 0; p < kStartPositionCount; ++p) {
        const bool full = detail::countOn(StartPositions[p], TCellState::csEmpty) == 0;
        if (full != (StartOpenings[p] == TOpening::RemoveFirstPeg))
            return false;
    }
    return true;
}());

// A cell that is outside the board on every start position, and so for the
// whole of every game.
constexpr TCellIndex kAlwaysOutsideCell = 0;
static_assert([] {
    for (int p = 0; p < kStartPositionCount; ++p)
        if (StartPositions[p][kAlwaysOutsideCell] != TCellState::csOutside)
            return false;
    return true;
}());

} // namespace game
