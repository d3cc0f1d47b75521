// The frame question against a manager on a real X server (Xvfb): one that
// answers, and one that says it does but never answers, which must cost the
// start no more than 200 ms.
#include "x11/FakeWindowManager.h"
#include "toolkit/application/MaximisedFrame.h"

#include <gtest/gtest.h>

#include <chrono>

using toolkit::MaximisedFrameQuery;
using Clock = std::chrono::steady_clock;

TEST(MaximisedFrameQueryOnX11, AnswerIsTheManagersFrameAndIsKept)
{
    const QMargins frame(3, 25, 5, 7); // left, top, right, bottom
    const FakeWindowManager manager(frame);
    MaximisedFrameQuery query;
    EXPECT_EQ(query.result(), frame);
    EXPECT_EQ(query.result(), frame);
}

TEST(MaximisedFrameQueryOnX11, ManagerThatNeverAnswersCostsAtMost200ms)
{
    const FakeWindowManager manager(std::nullopt);
    const auto asked = Clock::now();
    MaximisedFrameQuery query;
    EXPECT_EQ(query.result(), std::nullopt);
    EXPECT_LE(Clock::now() - asked, std::chrono::milliseconds(200));
    // The empty answer is kept too: asking again does not wait again.
    const auto again = Clock::now();
    EXPECT_EQ(query.result(), std::nullopt);
    EXPECT_LE(Clock::now() - again, std::chrono::milliseconds(20));
}
