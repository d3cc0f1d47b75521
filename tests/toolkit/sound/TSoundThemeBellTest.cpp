// The bell rings off the caller's thread, one ring after another with a
// silence between, and stays silent where no sound can be opened.
#include "toolkit/sound/TSoundThemeBell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using toolkit::TBellSound;
using toolkit::TSoundThemeBell;
using Clock = std::chrono::steady_clock;

namespace {

// What the sounds did, shared with the test; a sound's play lasts until
// the test lets it end.
struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    int opened = 0;
    int playing = 0;
    int mostAtOnce = 0;
    int released = 0;
    std::vector<Clock::time_point> starts, ends;

    template <typename Pred>
    bool waitFor(Pred pred)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), pred);
    }
    void release()
    {
        {
            std::lock_guard lock(mutex);
            ++released;
        }
        changed.notify_all();
    }
};

class HeldSound : public TBellSound {
public:
    explicit HeldSound(Recorder& r) : r_(r) {}
    void playToEnd() override
    {
        std::unique_lock lock(r_.mutex);
        const size_t mine = r_.starts.size();
        r_.starts.push_back(Clock::now());
        r_.mostAtOnce = std::max(r_.mostAtOnce, ++r_.playing);
        r_.changed.notify_all();
        r_.changed.wait(lock, [&] { return r_.released > static_cast<int>(mine); });
        --r_.playing;
        r_.ends.push_back(Clock::now());
        r_.changed.notify_all();
    }

private:
    Recorder& r_;
};

} // namespace

TEST(SoundThemeBell, TwoRingsAreTwoSoundsOneAfterTheOtherWithASilenceBetween)
{
    Recorder r;
    {
        TSoundThemeBell bell([&r]() -> std::unique_ptr<TBellSound> {
            std::lock_guard lock(r.mutex);
            ++r.opened;
            return std::make_unique<HeldSound>(r);
        });
        // Both rings return while the first sound is still playing: the
        // caller never waits for a sound.
        bell.ring();
        bell.ring();
        ASSERT_TRUE(r.waitFor([&] { return r.starts.size() == 1; }));
        r.release();
        ASSERT_TRUE(r.waitFor([&] { return r.starts.size() == 2; }));
        r.release();
        ASSERT_TRUE(r.waitFor([&] { return r.ends.size() == 2; }));
    }
    EXPECT_EQ(r.opened, 1);
    EXPECT_EQ(r.mostAtOnce, 1);
    EXPECT_GE(r.starts[1] - r.ends[0], TSoundThemeBell::kGap);
}

TEST(SoundThemeBell, SilentWithoutASound)
{
    int opened = 0;
    {
        TSoundThemeBell bell([&opened]() -> std::unique_ptr<TBellSound> {
            ++opened;
            return nullptr;
        });
        bell.ring();
        bell.ring();
    } // joins the bell's thread: both rings have been handled
    EXPECT_LE(opened, 1);
}
