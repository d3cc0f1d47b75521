// The keyboard cursor's steps over the cross and over the 37-hole board:
// the nearest hole that way in the row or column, and no step off an edge.
#include "game/HoleStep.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::TStepWay;

constexpr int kNone = -1;

struct Step {
    int board; // start position: 0 the full cross, 5 the 37-hole board
    int from;
    TStepWay way;
    int to; // kNone: no hole that way
};

TEST(HoleStep, GoesToTheNearestHoleThatWayOrNowhere)
{
    const Step steps[] = {
        // In the middle, one cell at a time.
        {0, 44, TStepWay::Up, 34},
        {0, 44, TStepWay::Left, 43},
        {0, 44, TStepWay::Right, 45},
        {0, 44, TStepWay::Down, 54},
        // The cross's outer edges.
        {0, 13, TStepWay::Up, kNone},
        {0, 41, TStepWay::Left, kNone},
        {0, 47, TStepWay::Right, kNone},
        {0, 75, TStepWay::Down, kNone},
        // Its inner corners: nothing beside the arms, along the row or the
        // column, and never round the corner.
        {0, 31, TStepWay::Up, kNone},
        {0, 32, TStepWay::Up, kNone},
        {0, 13, TStepWay::Left, kNone},
        {0, 23, TStepWay::Left, kNone},
        {0, 57, TStepWay::Down, kNone},
        {0, 65, TStepWay::Right, kNone},
        {0, 33, TStepWay::Up, 23},
        {0, 23, TStepWay::Down, 33},
        // The 37-hole board has a hole in each inner corner.
        {5, 32, TStepWay::Up, 22},
        {5, 23, TStepWay::Left, 22},
        {5, 22, TStepWay::Up, kNone},
        {5, 22, TStepWay::Left, kNone},
        {5, 26, TStepWay::Right, kNone},
        {5, 56, TStepWay::Down, 66},
        {5, 65, TStepWay::Right, 66},
        {5, 62, TStepWay::Down, kNone},
        {5, 31, TStepWay::Up, kNone},
        {5, 13, TStepWay::Left, kNone},
    };
    for (const Step& s : steps) {
        const std::optional<game::TCellIndex> to =
            game::holeToward(game::StartPositions[s.board], static_cast<game::TCellIndex>(s.from), s.way);
        EXPECT_EQ(to ? *to : kNone, s.to) << "board " << s.board << " from " << s.from << " way "
                                           << static_cast<int>(s.way);
    }
}

TEST(HoleStep, CrossesCellsBesideTheBoardToTheNextHole)
{
    // A row with a gap: only where the variant's rows would have one, made
    // up here, since no start position has a gap inside a row.
    game::TBoardCells board = game::StartPositions[0];
    board[45] = game::TCellState::csOutside;
    board[46] = game::TCellState::csOutside;
    EXPECT_EQ(game::holeToward(board, 44, TStepWay::Right), std::optional<game::TCellIndex>(47));
    EXPECT_EQ(game::holeToward(board, 47, TStepWay::Left), std::optional<game::TCellIndex>(44));
}

} // namespace
