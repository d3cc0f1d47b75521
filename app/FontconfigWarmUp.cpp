#include "app/FontconfigWarmUp.h"

#ifdef PEG_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace app {

StartupThread warmUpFontconfig()
{
#ifdef PEG_HAVE_FONTCONFIG
    // FcInit loads the configuration once per process; a later call, Qt's
    // among them, finds it loaded.
    return StartupThread([] { FcInit(); });
#else
    return StartupThread();
#endif
}

} // namespace app
