#include "app/ZoomFit.h"

#include <gtest/gtest.h>

TEST(FitUnitPosition, SmallerSideOverTwentyOne)
{
    EXPECT_EQ(app::fitUnitPosition(800, 630), 30);
    EXPECT_EQ(app::fitUnitPosition(1000, 1000), 47); // the track bar clamps it to 40
    EXPECT_EQ(app::fitUnitPosition(800, 40), 1);     // and this to 3
    EXPECT_EQ(app::fitUnitPosition(1000, 420), 20);
    EXPECT_EQ(app::fitUnitPosition(1000, 440), 20);
}
