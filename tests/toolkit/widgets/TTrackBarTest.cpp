/*
 * Checks that a track bar clamps each position into its range, runs its change handler only when
 * the stored position really moves and only after storing it, and lets an exception from the
 * handler reach the caller of setPosition with the new position already kept.
 */
#include "toolkit/widgets/TTrackBar.h"

#include <gtest/gtest.h>

#include <stdexcept>

using toolkit::TTrackBar;

TEST(TrackBar, ClampsAndRaisesChangeOnlyWhenThePositionMoves)
{
    struct Case {
        int value;
        int position;
        bool changed;
    };
    // Starting from 20 in 3..40, one step after the other.
    constexpr Case steps[] = {
        {20, 20, false}, {30, 30, true}, {1000, 40, true}, {41, 40, false},
        {40, 40, false}, {2, 3, true},   {-5, 3, false},   {3, 3, false}, {4, 4, true},
    };
    TTrackBar bar;
    bar.setRange(3, 40);
    bar.setPosition(20);
    int changes = 0;
    int seenInHandler = 0;
    bar.setOnChange([&] {
        ++changes;
        seenInHandler = bar.position();
    });
    // Each step starts where the one before left the bar, so 41 after 1000 finds it already at 40:
    // the clamped value equals the old one and no change is raised.
    for (const auto& s : steps) {
        const int before = changes;
        bar.setPosition(s.value);
        EXPECT_EQ(bar.position(), s.position) << s.value;
        EXPECT_EQ(changes - before, s.changed ? 1 : 0) << s.value;
        if (s.changed) {
            EXPECT_EQ(seenInHandler, s.position) << "handler runs after the store";
        }
    }
}

TEST(TrackBar, WhatTheHandlerThrowsReachesTheCaller)
{
    TTrackBar bar;
    bar.setRange(3, 40);
    bar.setOnChange([] { throw std::runtime_error("from handler"); });
    EXPECT_THROW(bar.setPosition(7), std::runtime_error);
    EXPECT_EQ(bar.position(), 7);
}
