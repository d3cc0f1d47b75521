// The frame question against a manager on a real X server (Xvfb): one that
// answers, and one that says it does but never answers.
#include "x11/FakeWindowManager.h"
#include "toolkit/application/MaximisedFrame.h"

#include <gtest/gtest.h>

#include <chrono>

using toolkit::MaximisedFrameQuery;

TEST(MaximisedFrameQueryOnX11, AnswerIsTheManagersFrameAndIsKept)
{
    const QMargins frame(3, 25, 5, 7); // left, top, right, bottom
    const FakeWindowManager manager(frame);
    MaximisedFrameQuery query;
    EXPECT_EQ(query.result(), frame);
    EXPECT_EQ(query.result(), frame);
}

// What it costs the start is a figure of bench/frame_query; here, only that
// the question gives up, with a short timeout (a wait without end fails by
// the suite's own timeout), and keeps its empty answer.
TEST(MaximisedFrameQueryOnX11, ManagerThatNeverAnswersGivesNoFrame)
{
    const FakeWindowManager manager(std::nullopt);
    MaximisedFrameQuery query(std::chrono::milliseconds(20));
    EXPECT_EQ(query.result(), std::nullopt);
    EXPECT_EQ(query.result(), std::nullopt);
}
