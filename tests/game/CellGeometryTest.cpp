#include "game/CellGeometry.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CellAtWorld, CentresBordersAndPointsBesideTheGrid)
{
    const struct {
        double x, y;
        std::optional<int> cell;
    } cases[] = {
        {0, 0, 44},           // the centre hole
        {-8, -8, 0},          // top-left cell
        {10, 8, 89},          // bottom-right cell
        {1, 0, 44},           // border between columns 4 and 5: the even one
        {3, 0, 46},           // border between columns 5 and 6: the even one
        {0, -1, 44},          // border between rows 3 and 4: the even one
        {14, 0, std::nullopt}, // right of the grid: no wrap to cell 51
        {14, -10, std::nullopt},
        {0, -10, std::nullopt}, // above the grid
        {-10, 0, std::nullopt}, // left of column 0: no wrap to the row above
        {0, 10, std::nullopt},  // below row 8
        {10.9, 0, 49},          // the last column still counts
        {11, 0, std::nullopt},  // its right border goes to the even column 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const auto cell = game::cellAtWorld(c.x, c.y);
        EXPECT_EQ(cell.has_value(), c.cell.has_value());
        if (cell && c.cell) {
            EXPECT_EQ(*cell, *c.cell);
        }
    }
}

TEST(CellGeometry, SquaresAndCentresOfTheGrid)
{
    const struct {
        int cell;
        double left, top, centreX, centreY;
    } cases[] = {
        {44, -1, -1, 0, 0},  // the centre hole
        {13, -3, -7, -2, -6}, // row 1, column 3: the top arm's left cell
        {0, -9, -9, -8, -8},
        {89, 9, 7, 10, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto square = game::cellSquare(static_cast<game::TCellIndex>(c.cell));
        EXPECT_EQ(square.Left, c.left);
        EXPECT_EQ(square.Top, c.top);
        EXPECT_EQ(square.Right, c.left + 2);
        EXPECT_EQ(square.Bottom, c.top + 2);
        const auto centre = game::cellCentre(static_cast<game::TCellIndex>(c.cell));
        EXPECT_EQ(centre.X, c.centreX);
        EXPECT_EQ(centre.Y, c.centreY);
        // The centre maps back to its own cell.
        EXPECT_EQ(game::cellAtWorld(centre.X, centre.Y), std::optional<game::TCellIndex>(c.cell));
    }
}
