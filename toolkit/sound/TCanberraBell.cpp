#include "toolkit/sound/TCanberraBell.h"

#ifdef PEG_HAVE_CANBERRA

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace toolkit {
namespace {

// The theme's own event first, the generic bell where the theme has none
// (the freedesktop theme has only the latter).
constexpr const char* kEvents[] = {"bell-window-system", "bell"};
// A bell lasts a fraction of a second: past this, something went wrong and
// the next ring must not wait for it.
constexpr std::chrono::seconds kLongestRing{3};

class CanberraBell : public TBellSound {
public:
    explicit CanberraBell(ca_context* context) : context_(context) {}
    ~CanberraBell() override { ca_context_destroy(context_); }

    void playToEnd() override
    {
        for (const char* event : kEvents)
            if (play(event) != CA_ERROR_NOTFOUND)
                return;
    }

private:
    // Plays one event and waits for its end; answers how it went.
    int play(const char* event)
    {
        const uint32_t id = ++lastId_;
        ca_proplist* properties = nullptr;
        if (ca_proplist_create(&properties) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ca_proplist_sets(properties, CA_PROP_EVENT_ID, event);
        ca_proplist_sets(properties, CA_PROP_EVENT_DESCRIPTION, "Bell");
        int result = ca_context_play_full(context_, id, properties, &CanberraBell::finished, this);
        ca_proplist_destroy(properties);
        if (result != CA_SUCCESS)
            return result;
        std::unique_lock lock(mutex_);
        if (!ended_.wait_for(lock, kLongestRing, [&] { return finishedId_ == id; })) {
            lock.unlock();
            ca_context_cancel(context_, id);
            return CA_ERROR_CANCELED;
        }
        return finishedError_;
    }

    // Called on libcanberra's own thread.
    static void finished(ca_context*, uint32_t id, int error, void* self)
    {
        auto* bell = static_cast<CanberraBell*>(self);
        {
            std::lock_guard lock(bell->mutex_);
            bell->finishedId_ = id;
            bell->finishedError_ = error;
        }
        bell->ended_.notify_all();
    }

    ca_context* context_;
    uint32_t lastId_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    uint32_t finishedId_ = 0;
    int finishedError_ = CA_SUCCESS;
};

} // namespace

std::unique_ptr<TBellSound> TCanberraBell::open(const std::string& applicationName)
{
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, applicationName.c_str(), nullptr);
    // Opened now, not on the first play, so that a machine with no sound
    // server is found out once rather than at every ring.
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return nullptr;
    }
    return std::make_unique<CanberraBell>(context);
}

} // namespace toolkit

#else

namespace toolkit {

std::unique_ptr<TBellSound> TCanberraBell::open(const std::string&)
{
    return nullptr;
}

} // namespace toolkit

#endif
