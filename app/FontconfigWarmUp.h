#pragma once
// Fontconfig reads its configuration and its font caches the first time a
// font is asked for, all before the first text can be laid out. It needs
// nothing of Qt, so a second thread does it while the main thread makes
// the application and connects to the display; Qt then finds fontconfig
// ready.
#include <future>

namespace app {

// Starts the work; wait for the result before anything asks for a font.
std::future<void> warmUpFontconfig();

} // namespace app
