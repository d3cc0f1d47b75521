#include "toolkit/application/MaximisedFrame.h"

#include <QGuiApplication>
#include <QtGui/qtguiglobal.h>

#if defined(PEG_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>
#endif

namespace toolkit {

#if defined(PEG_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property; none when it is missing or the
// window is gone. The error is taken here, so it never reaches Qt's queue.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                                 uint32_t maxValues)
{
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, maxValues), &error));
    std::free(error);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void setProperty32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                   const std::vector<uint32_t>& values)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, type, 32, static_cast<uint32_t>(values.size()),
                        values.data());
}

xcb_window_t rootOfScreen(xcb_connection_t* c, int screen)
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; --screen, xcb_screen_next(&it))
        if (screen == 0)
            return it.data->root;
    return XCB_WINDOW_NONE;
}

// An EWMH manager names a window of its own on the root, and that window
// names itself; a stale name left by a manager that has gone does not.
bool managerRuns(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = property32(c, root, check, XCB_ATOM_WINDOW, 1);
    if (named.empty())
        return false;
    const auto self = property32(c, named[0], check, XCB_ATOM_WINDOW, 1);
    return !self.empty() && self[0] == named[0];
}

bool managerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what)
{
    const auto supported = property32(c, root, internAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    for (const uint32_t atom : supported)
        if (atom == what)
            return true;
    return false;
}

// Asks the manager on connection c, whose screen has the given root window,
// and waits for its answer until the deadline.
std::optional<QMargins> askManager(xcb_connection_t* c, xcb_window_t root,
                                   std::chrono::steady_clock::time_point deadline)
{
    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !managerRuns(c, root) || !managerSupports(c, root, request))
        return std::nullopt;
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");

    // A scratch window that asks to be maximised: the manager answers with
    // the frame of that state, which may be thinner than a normal window's.
    // The answer is a property of the window, so its changes are selected.
    const xcb_window_t scratch = xcb_generate_id(c);
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, scratch, root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask);
    setProperty32(c, scratch, internAtom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                  {internAtom(c, "_NET_WM_WINDOW_TYPE_NORMAL")});
    setProperty32(c, scratch, internAtom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                  {internAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), internAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")});

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = scratch;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    std::optional<QMargins> frame;
    while (!frame && !xcb_connection_has_error(c)) {
        bool changed = false;
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                changed = changed || (notify->window == scratch && notify->atom == extents);
            }
        }
        if (changed) {
            if (const auto v = property32(c, scratch, extents, XCB_ATOM_CARDINAL, 4); v.size() == 4) {
                // left, right, top, bottom
                frame = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                                 static_cast<int>(v[3]));
                break;
            }
        }
        // Nothing queued: sleep on the connection until the server sends
        // something or the deadline passes, whichever comes first.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd connection{xcb_get_file_descriptor(c), POLLIN, 0};
        if (poll(&connection, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
    }
    xcb_destroy_window(c, scratch);
    xcb_flush(c);
    return frame;
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The same question on a connection of its own to the display Qt uses
// (the program hands Qt no -display, so both take $DISPLAY). Nothing of Qt
// is touched, so this may run on any thread.
std::optional<QMargins> askOnOwnConnection(std::chrono::milliseconds timeout)
{
    // The wait counts from here, so a slow connection eats into it too.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    std::optional<QMargins> frame;
    if (!xcb_connection_has_error(c))
        frame = askManager(c, rootOfScreen(c, screen), deadline);
    xcb_disconnect(c);
    return frame;
}

} // namespace

MaximisedFrameQuery::MaximisedFrameQuery(std::chrono::milliseconds timeout)
{
    if (!onX11())
        return;
    try {
        answer_ = std::async(std::launch::async, askOnOwnConnection, timeout);
    } catch (const std::system_error&) {
        // No thread: the question is asked when the answer is needed.
        answer_ = std::async(std::launch::deferred, askOnOwnConnection, timeout);
    }
}

std::optional<QMargins> MaximisedFrameQuery::result()
{
    if (answer_.valid())
        frame_ = answer_.get();
    return frame_;
}

#else

MaximisedFrameQuery::MaximisedFrameQuery(std::chrono::milliseconds) {}

std::optional<QMargins> MaximisedFrameQuery::result()
{
    return frame_;
}

#endif

} // namespace toolkit
