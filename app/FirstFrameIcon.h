#pragma once
// The application's window icon, given to the window system once the first
// window has been drawn: decoding its sizes and handing them over is work
// the first frame does not need.
#include <QIcon>

#include <functional>

namespace app {

class FirstFrameIcon {
public:
    FirstFrameIcon() = delete;

    // Makes `load`'s icon the application's window icon right after the
    // first window is exposed and drawn, or, for a window that starts
    // minimised and so is not drawn, as soon as it is minimised.
    static void install(std::function<QIcon()> load);
};

} // namespace app
