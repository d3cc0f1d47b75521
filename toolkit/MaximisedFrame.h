#pragma once
// What a window manager puts around a maximised window: its title bar and
// whatever frame it keeps. The start-up fits the board to the client area a
// maximised window really gets, before any window is shown.
#include <QMargins>

#include <chrono>
#include <optional>

namespace toolkit {

// Asks the running X11 window manager, through a scratch window that is
// never mapped, what frame it would give a maximised window. Empty when the
// platform is not X11, when no EWMH manager runs, or when it does not answer
// within the timeout: the window then gets the whole available area.
std::optional<QMargins> maximisedFrameExtents(std::chrono::milliseconds timeout = std::chrono::milliseconds(500));

} // namespace toolkit
