#include "app/CellMapping.h"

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
        const auto cell = app::cellAtWorld(c.x, c.y);
        EXPECT_EQ(cell.has_value(), c.cell.has_value());
        if (cell && c.cell) {
            EXPECT_EQ(*cell, *c.cell);
        }
    }
}

TEST(FitUnitPosition, SmallerSideOverTwentyOne)
{
    EXPECT_EQ(app::fitUnitPosition(800, 630), 30);
    EXPECT_EQ(app::fitUnitPosition(1000, 1000), 47); // the track bar clamps it to 40
    EXPECT_EQ(app::fitUnitPosition(800, 40), 1);     // and this to 3
    EXPECT_EQ(app::fitUnitPosition(1000, 420), 20);
    EXPECT_EQ(app::fitUnitPosition(1000, 440), 20);
}
