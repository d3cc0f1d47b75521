#pragma once
// Fontconfig reads its configuration and its font caches the first time a
// font is asked for: about a quarter of the start, all before the first
// text can be laid out. It needs nothing of Qt, so a second thread does it
// while the main thread makes the application and connects to the display;
// Qt then finds fontconfig ready.
#include <thread>

namespace app {

class FontconfigWarmUp {
public:
    // Starts the work on a thread of its own; if no thread can be had,
    // nothing happens and Qt sets fontconfig up itself as usual.
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

    // Waits for the work to end; called before anything asks for a font.
    void finish();

private:
    std::thread thread_;
};

} // namespace app
