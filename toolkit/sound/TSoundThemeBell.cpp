/*
 * Rings are counted in pending_ under mutex_ and played one at a time by a worker thread that the
 * first ring starts; run opens the sound once and plays outside the lock. The destructor sets
 * stopping_, wakes the worker and joins it, so rings still pending then are never played.
 */
#include "toolkit/sound/TSoundThemeBell.h"

#include "toolkit/sound/TCanberraBell.h"

namespace toolkit {

TSoundThemeBell::TSoundThemeBell(Opener open) : open_(std::move(open)) {}

TSoundThemeBell::~TSoundThemeBell()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void TSoundThemeBell::ring()
{
    {
        std::lock_guard lock(mutex_);
        ++pending_;
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void TSoundThemeBell::run()
{
    std::unique_ptr<TBellSound> sound;
    bool opened = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_ > 0; });
        if (stopping_)
            return;
        --pending_;
        // Unlocked while opening and playing, so ring() never waits on either.
        lock.unlock();
        if (!opened) {
            sound = open_();
            opened = true;
        }
        if (sound)
            sound->playToEnd();
        lock.lock();
        // The silence after a ring, before the next may start; a ring
        // asked for during it waits for its end.
        if (sound && wake_.wait_for(lock, kGap, [this] { return stopping_; }))
            return;
    }
}

TSoundThemeBell& TSoundThemeBell::desktop(const std::string& applicationName)
{
    static TSoundThemeBell bell([applicationName] { return TCanberraBell::open(applicationName); });
    return bell;
}

} // namespace toolkit
