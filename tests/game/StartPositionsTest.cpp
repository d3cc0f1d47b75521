/*
 * Checks the six start positions, each 90 cells laid out as cell = row * 10 + column. The tests
 * check that the border is outside, that the peg counts match StartPegCounts, that the two full
 * boards have their exact shape, and which holes of the four waypoints are empty. They also check
 * that the waypoints follow each other by legal jumps. reachable() makes that check with a
 * depth-first search that makes and undoes jumps on one board in place.
 */
#include "game/StartPositions.h"

#include <gtest/gtest.h>

#include <vector>

using game::StartPegCounts;
using game::StartPositions;
using game::TCellState;

namespace {

// Counts over every cell, border included.
int countOf(const game::TBoardCells& board, TCellState state)
{
    int n = 0;
    for (const TCellState s : board)
        n += (s == state);
    return n;
}

// Cells are collected in ascending index order, so the result can be compared with the sorted
// lists below.
std::vector<int> emptyHoles(const game::TBoardCells& board)
{
    std::vector<int> cells;
    for (int i = 0; i < game::kCellCount; ++i)
        if (board[i] == TCellState::csEmpty)
            cells.push_back(i);
    return cells;
}

} // namespace

TEST(StartPositions, BorderIsOutsideAndPegCountsMatch)
{
    const int expectedPegs[] = {33, 26, 21, 16, 11, 37};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        const auto& board = StartPositions[p];
        for (int i = 0; i < 90; ++i) {
            const int row = i / 10, col = i % 10;
            // i <= 12 covers row 0 and cells 10..12, the columns of row 1 left of the top arm. i
            // >= 76 covers 76..89. Cells such as 22 are left out, since the variant has a hole
            // there.
            if (i <= 12 || i >= 76 || col == 0 || col == 8 || col == 9 || row == 0 || row == 8) {
                EXPECT_EQ(board[i], TCellState::csOutside) << "cell " << i;
            }
        }
        EXPECT_EQ(countOf(board, TCellState::csPeg), expectedPegs[p]);
        // The table of counts must agree with the boards it describes.
        EXPECT_EQ(StartPegCounts[p], expectedPegs[p]);
    }
}

// The two full boards cell by cell: the cross is rows 1..7 and columns
// 1..7 where the row or the column is one of the middle three; the variant
// adds one hole in each inner corner (22, 26, 62, 66). Every hole holds a peg.
TEST(StartPositions, FullBoardsHaveTheirShapeCellByCell)
{
    for (const int p : {0, 5}) {
        SCOPED_TRACE(p);
        for (int i = 0; i < 90; ++i) {
            const int row = i / 10, col = i % 10;
            const bool inGrid = row >= 1 && row <= 7 && col >= 1 && col <= 7;
            const bool cross = inGrid && ((row >= 3 && row <= 5) || (col >= 3 && col <= 5));
            const bool corner = p == 5 && (i == 22 || i == 26 || i == 62 || i == 66);
            EXPECT_EQ(StartPositions[p][i], cross || corner ? TCellState::csPeg : TCellState::csOutside)
                << "cell " << i;
        }
    }
}

// Waypoints 1..4 keep the 33 holes of the cross and differ only in which holes hold pegs: 26 pegs
// plus 7 empty holes, for example.
TEST(StartPositions, HoleCountsAndWaypointEmptyHoles)
{
    // The cross has 33 holes, the variant 37; full boards have no empty hole.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(33, countOf(StartPositions[p], TCellState::csPeg) + countOf(StartPositions[p], TCellState::csEmpty));
    EXPECT_EQ(37, countOf(StartPositions[5], TCellState::csPeg));
    EXPECT_TRUE(emptyHoles(StartPositions[0]).empty());
    EXPECT_TRUE(emptyHoles(StartPositions[5]).empty());

    EXPECT_EQ(emptyHoles(StartPositions[1]), (std::vector<int>{45, 56, 64, 65, 73, 74, 75}));
    EXPECT_EQ(emptyHoles(StartPositions[2]), (std::vector<int>{25, 34, 36, 37, 47, 56, 57, 64, 65, 73, 74, 75}));
    EXPECT_EQ(emptyHoles(StartPositions[3]),
              (std::vector<int>{13, 14, 15, 23, 25, 32, 36, 37, 43, 47, 56, 57, 64, 65, 73, 74, 75}));
    EXPECT_EQ(emptyHoles(StartPositions[4]), (std::vector<int>{13, 14, 15, 23, 25, 31, 32, 36, 37, 41, 47, 51, 52, 54,
                                                               56, 57, 63, 64, 65, 73, 74, 75}));
}

// Searches for a sequence of `jumps` jumps that turns `from` into `to`.
static bool reachable(game::TBoardCells& from, const game::TBoardCells& to, int jumps)
{
    // The base case compares whole boards, outside cells included.
    if (jumps == 0)
        return from == to;
    // 13 and 75 are the first and last playable cells.
    for (int cell = 13; cell <= 75; ++cell) {
        if (from[cell] != TCellState::csPeg)
            continue;
        for (const int d : game::kDirections) {
            // The || stops at the middle cell when it holds no peg, so cell + 2*d is read only
            // past a peg.
            if (from[cell + d] != TCellState::csPeg || from[cell + 2 * d] != TCellState::csEmpty)
                continue;
            // The jump is made, searched and undone, so the board is unchanged when the call
            // returns; the search stops at the first line that works.
            from[cell] = from[cell + d] = TCellState::csEmpty;
            from[cell + 2 * d] = TCellState::csPeg;
            const bool found = reachable(from, to, jumps - 1);
            from[cell] = from[cell + d] = TCellState::csPeg;
            from[cell + 2 * d] = TCellState::csEmpty;
            if (found)
                return true;
        }
    }
    return false;
}

TEST(StartPositions, WaypointsLieOnOneLineOfPlay)
{
    // The first removal empties the centre, and 32 pegs less 6 jumps leaves the 26 of waypoint 1.
    auto board = StartPositions[0];
    board[44] = TCellState::csEmpty;
    EXPECT_TRUE(reachable(board, StartPositions[1], 6));
    for (int p = 2; p <= 4; ++p) {
        SCOPED_TRACE(p);
        // Each later waypoint is 5 jumps on: 26, 21, 16, 11.
        auto previous = StartPositions[p - 1];
        EXPECT_TRUE(reachable(previous, StartPositions[p], 5));
    }
    // Waypoint 4 still plays down to one peg in the centre.
    auto last = StartPositions[4];
    auto single = StartPositions[4];
    // The target keeps waypoint 4's holes, all empty except a single peg at 44; 11 pegs less 10
    // jumps leaves 1.
    single.fill(TCellState::csOutside);
    for (int i = 0; i < 90; ++i)
        if (StartPositions[4][i] != TCellState::csOutside)
            single[i] = TCellState::csEmpty;
    single[44] = TCellState::csPeg;
    EXPECT_TRUE(reachable(last, single, 10));
}
