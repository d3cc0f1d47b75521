#include "toolkit/sound/TCanberraBell.h"

#ifdef PEG_HAVE_CANBERRA

#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace toolkit {
namespace {

// libcanberra is opened by the first ring, not linked: a session that never
// rings where the platform has no bell maps none of it, nor the vorbis,
// ogg, tdb and ltdl libraries that it brings.
struct CanberraCalls {
    decltype(&ca_context_create) contextCreate;
    decltype(&ca_context_change_props) contextChangeProps;
    decltype(&ca_context_open) contextOpen;
    decltype(&ca_context_destroy) contextDestroy;
    decltype(&ca_context_play_full) contextPlayFull;
    decltype(&ca_context_cancel) contextCancel;
    decltype(&ca_proplist_create) proplistCreate;
    decltype(&ca_proplist_sets) proplistSets;
    decltype(&ca_proplist_destroy) proplistDestroy;
};

template <typename Function>
bool findCall(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its calls is missing. The library is
// never closed: its sound server's client keeps threads and exit handlers
// of its own, which must not outlive their code.
std::unique_ptr<CanberraCalls> loadCanberra(const char* libraryName)
{
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    auto calls = std::make_unique<CanberraCalls>();
    if (findCall(library, "ca_context_create", calls->contextCreate)
        && findCall(library, "ca_context_change_props", calls->contextChangeProps)
        && findCall(library, "ca_context_open", calls->contextOpen)
        && findCall(library, "ca_context_destroy", calls->contextDestroy)
        && findCall(library, "ca_context_play_full", calls->contextPlayFull)
        && findCall(library, "ca_context_cancel", calls->contextCancel)
        && findCall(library, "ca_proplist_create", calls->proplistCreate)
        && findCall(library, "ca_proplist_sets", calls->proplistSets)
        && findCall(library, "ca_proplist_destroy", calls->proplistDestroy))
        return calls;
    return nullptr;
}

// The theme's own event first, the generic bell where the theme has none
// (the freedesktop theme has only the latter).
constexpr const char* kEvents[] = {"bell-window-system", "bell"};
// A bell lasts a fraction of a second: past this, something went wrong and
// the next ring must not wait for it.
constexpr std::chrono::seconds kLongestRing{3};

class CanberraBell : public TBellSound {
public:
    CanberraBell(std::unique_ptr<CanberraCalls> ca, ca_context* context) : ca_(std::move(ca)), context_(context) {}
    ~CanberraBell() override { ca_->contextDestroy(context_); }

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
        if (ca_->proplistCreate(&properties) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ca_->proplistSets(properties, CA_PROP_EVENT_ID, event);
        ca_->proplistSets(properties, CA_PROP_EVENT_DESCRIPTION, "Bell");
        int result = ca_->contextPlayFull(context_, id, properties, &CanberraBell::finished, this);
        ca_->proplistDestroy(properties);
        if (result != CA_SUCCESS)
            return result;
        std::unique_lock lock(mutex_);
        if (!ended_.wait_for(lock, kLongestRing, [&] { return finishedId_ == id; })) {
            lock.unlock();
            ca_->contextCancel(context_, id);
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

    std::unique_ptr<CanberraCalls> ca_;
    ca_context* context_;
    uint32_t lastId_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    uint32_t finishedId_ = 0;
    int finishedError_ = CA_SUCCESS;
};

} // namespace

std::unique_ptr<TBellSound> TCanberraBell::open(const std::string& applicationName, const char* libraryName)
{
    std::unique_ptr<CanberraCalls> ca = loadCanberra(libraryName);
    if (!ca)
        return nullptr;
    ca_context* context = nullptr;
    if (ca->contextCreate(&context) != CA_SUCCESS)
        return nullptr;
    ca->contextChangeProps(context, CA_PROP_APPLICATION_NAME, applicationName.c_str(), nullptr);
    // Opened now, not on the first play, so that a machine with no sound
    // server is found out once rather than at every ring.
    if (ca->contextOpen(context) != CA_SUCCESS) {
        ca->contextDestroy(context);
        return nullptr;
    }
    return std::make_unique<CanberraBell>(std::move(ca), context);
}

} // namespace toolkit

#else

namespace toolkit {

std::unique_ptr<TBellSound> TCanberraBell::open(const std::string&, const char*)
{
    return nullptr;
}

} // namespace toolkit

#endif
