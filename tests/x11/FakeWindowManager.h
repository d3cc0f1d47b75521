/*
 * Opens its own xcb connection, creates an input-only check window on the chosen screen's root and
 * publishes there the EWMH properties a client reads to find a manager. The constructor ends with
 * a round trip, so the properties are on the server before it returns, and only when a frame is
 * given does it start a thread that drains events on that same connection. The destructor stops
 * and joins that thread before it touches the connection again, then removes the root properties
 * and the window, makes a round trip and disconnects.
 */
#pragma once
// A stand-in for an EWMH window manager on a bare X server: it names its
// check window on the root and says it supports frame extents. Told a
// frame, it answers every _NET_REQUEST_FRAME_EXTENTS with it; told none, it
// never answers, as a manager that is stuck or lies about what it does.
#include <QMargins>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

class FakeWindowManager {
public:
    explicit FakeWindowManager(std::optional<QMargins> answer) : answer_(answer)
    {
        int screen = 0;
        c_ = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(c_))
            throw std::runtime_error("no X display");
        auto it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        // xcb_connect reports the default screen's number, and the roots iterator is advanced that
        // many times to reach it.
        for (; screen > 0; --screen)
            xcb_screen_next(&it);
        root_ = it.data->root;

        check_ = xcb_generate_id(c_);
        // Placed at -1,-1 with a size of 1x1 and never mapped: it exists only to be named by the
        // check property.
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, check_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t checkAtom = atom("_NET_SUPPORTING_WM_CHECK");
        // The check property is set both on the window itself and on the root, pointing to it, as
        // EWMH clients look for that pair.
        setProperty(check_, checkAtom, XCB_ATOM_WINDOW, {check_});
        setProperty(root_, checkAtom, XCB_ATOM_WINDOW, {check_});
        setProperty(root_, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM,
                    {atom("_NET_WM_STATE"), atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS")});
        if (answer_) {
            // Requests sent to the root reach whoever selects its substructure.
            const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        }
        // A round trip: everything above is on the server before anyone asks.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        if (answer_)
            thread_ = std::jthread([this](std::stop_token stop) { answerRequests(stop); });
    }

    FakeWindowManager(const FakeWindowManager&) = delete;
    FakeWindowManager& operator=(const FakeWindowManager&) = delete;

    ~FakeWindowManager()
    {
        if (thread_.joinable()) {
            thread_.request_stop();
            thread_.join();
        }
        xcb_delete_property(c_, root_, atom("_NET_SUPPORTING_WM_CHECK"));
        xcb_delete_property(c_, root_, atom("_NET_SUPPORTED"));
        xcb_destroy_window(c_, check_);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        xcb_disconnect(c_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        // A null reply gives XCB_ATOM_NONE.
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    }

    void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const std::vector<uint32_t>& values)
    {
        // Format 32 with the vector's size as the count, so each value is one 32-bit item; the old
        // value is replaced, not appended to.
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, name, type, 32, static_cast<uint32_t>(values.size()),
                            values.data());
    }

    void answerRequests(const std::stop_token& stop)
    {
        const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
        const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
        while (!stop.stop_requested()) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                // Masking off the top bit also accepts client messages delivered through
                // SendEvent, which sets that bit.
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                    if (message->type == request)
                        setProperty(message->window, extents, XCB_ATOM_CARDINAL,
                                    {static_cast<uint32_t>(answer_->left()), static_cast<uint32_t>(answer_->right()),
                                     static_cast<uint32_t>(answer_->top()),
                                     static_cast<uint32_t>(answer_->bottom())});
                    xcb_flush(c_);
                }
                std::free(event);
            }
            pollfd connection{xcb_get_file_descriptor(c_), POLLIN, 0};
            // Waits at most 10 ms for input, so a stop request is seen within about that time.
            poll(&connection, 1, 10);
        }
    }

    std::optional<QMargins> answer_;
    xcb_connection_t* c_ = nullptr; // closed by the destructor
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t check_ = XCB_WINDOW_NONE;
    std::jthread thread_;
};
