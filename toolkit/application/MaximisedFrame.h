#pragma once
// What a window manager puts around a maximised window: its title bar and
// whatever frame it keeps. The start-up fits the board to the client area a
// maximised window really gets, before any window is shown.
#include <QMargins>

#include <chrono>
#include <future>
#include <optional>

namespace toolkit {

// Asks the running X11 window manager, through a scratch window that is
// never mapped, what frame it would give a maximised window. Empty when the
// platform is not X11, when no EWMH manager runs, or when it does not answer
// within the timeout: the window then gets the whole available area. The
// timeout counts from the moment this is made, and a manager that says it
// answers but never does costs the start no more than that.
//
// The question is asked from the moment this is made, on a thread and a
// display connection of its own: each step is a round trip to the X server,
// and under a manager there is also its answer to wait for, so a form that
// asks when it is made has the answer by the time it is shown, and its
// start waits for none of it.
class MaximisedFrameQuery {
public:
    // A manager that answers does so in a few milliseconds.
    static constexpr std::chrono::milliseconds kDefaultTimeout{150};

    explicit MaximisedFrameQuery(std::chrono::milliseconds timeout = kDefaultTimeout);
    MaximisedFrameQuery(const MaximisedFrameQuery&) = delete;
    MaximisedFrameQuery& operator=(const MaximisedFrameQuery&) = delete;
    // Waits for the thread, if it is still asking.
    ~MaximisedFrameQuery() = default;

    // The answer; waits for it the first time if need be, and keeps it:
    // the manager's frame does not change while the program runs.
    std::optional<QMargins> result();

private:
    // Deferred, asked by result() itself, when no thread could be had.
    std::future<std::optional<QMargins>> answer_;
    std::optional<QMargins> frame_;
};

} // namespace toolkit
