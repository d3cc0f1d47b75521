// libcanberra is opened by the bell's first ring, not at start, and a
// machine without it has a silent bell rather than an error.
#include "toolkit/sound/TCanberraBell.h"
#include "toolkit/sound/TSoundThemeBell.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

using toolkit::TBellSound;
using toolkit::TCanberraBell;
using toolkit::TSoundThemeBell;

namespace {

bool canberraLoaded()
{
    // RTLD_NOLOAD answers without loading anything.
    void* library = dlopen(TCanberraBell::kLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    dlclose(library); // only the reference taken just now
    return true;
}

bool waitUntil(const std::atomic<bool>& flag)
{
    for (int i = 0; i < 1000 && !flag; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return flag;
}

// Points libcanberra at a sound server that is not there, so that the test
// opens the library but never plays a sound, whatever the machine has.
class NoSoundServer {
public:
    NoSoundServer()
    {
        setenv("CANBERRA_DRIVER", "pulse", 1);
        setenv("PULSE_SERVER", "unix:/nonexistent/pegsoritea-test/native", 1);
    }
    ~NoSoundServer()
    {
        unsetenv("CANBERRA_DRIVER");
        unsetenv("PULSE_SERVER");
    }
};

} // namespace

TEST(CanberraBell, TheLibraryIsOpenedByTheFirstRingAndNotBefore)
{
    // The test program links the toolkit as the game does: nothing of it,
    // nor making the bell, loads libcanberra.
    ASSERT_FALSE(canberraLoaded()) << "libcanberra is linked or was loaded before any ring";
    NoSoundServer noServer;
    std::atomic<bool> opened = false;
    TSoundThemeBell bell([&opened]() -> std::unique_ptr<TBellSound> {
        auto sound = TCanberraBell::open("pegsoritea-test");
        opened = true;
        return sound;
    });
    EXPECT_FALSE(canberraLoaded());

    bell.ring();
    ASSERT_TRUE(waitUntil(opened));
#ifdef PEG_HAVE_CANBERRA
    EXPECT_TRUE(canberraLoaded()) << "the ring did not open libcanberra";
#else
    EXPECT_FALSE(canberraLoaded());
#endif
}

TEST(CanberraBell, AMissingLibraryLeavesTheBellSilentWithoutAnError)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(TCanberraBell::open("pegsoritea-test", "libcanberra-not-installed.so.0"), nullptr);
    std::atomic<bool> opened = false;
    {
        TSoundThemeBell bell([&opened]() -> std::unique_ptr<TBellSound> {
            auto sound = TCanberraBell::open("pegsoritea-test", "libcanberra-not-installed.so.0");
            opened = true;
            return sound;
        });
        bell.ring();
        bell.ring();
        EXPECT_TRUE(waitUntil(opened));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
