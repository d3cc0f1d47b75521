#include "app/FontconfigWarmUp.h"

#include <system_error>

#ifdef PEG_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace app {

FontconfigWarmUp::FontconfigWarmUp()
{
#ifdef PEG_HAVE_FONTCONFIG
    try {
        // FcInit loads the configuration once per process; a later call,
        // Qt's among them, finds it loaded.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt's own call does the work.
    }
#endif
}

FontconfigWarmUp::~FontconfigWarmUp()
{
    finish();
}

void FontconfigWarmUp::finish()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace app
