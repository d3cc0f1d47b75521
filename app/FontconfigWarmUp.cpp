#include "app/FontconfigWarmUp.h"

#include <system_error>

#ifdef PEG_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace app {

std::future<void> warmUpFontconfig()
{
#ifdef PEG_HAVE_FONTCONFIG
    try {
        // FcInit loads the configuration once per process; a later call,
        // Qt's among them, finds it loaded.
        return std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt sets fontconfig up itself when it first needs a font.
    }
#endif
    return std::async(std::launch::deferred, [] {});
}

} // namespace app
