#include "app/SessionBusWarmUp.h"

#include <QGuiApplication>

#include <system_error>

#ifdef PEG_HAVE_QTDBUS
#include <QDBusConnection>
#endif

namespace app {

SessionBusWarmUp::SessionBusWarmUp()
{
#ifdef PEG_HAVE_QTDBUS
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return;
    try {
        thread_ = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // No thread: the bridge connects on the main thread as usual.
    }
#endif
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace app
