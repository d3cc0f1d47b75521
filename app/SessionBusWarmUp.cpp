/*
 * On xcb or Wayland, starts a thread that asks for Qt's session-bus connection; elsewhere it
 * returns a thread with no work.
 */
#include "app/SessionBusWarmUp.h"

#include <QGuiApplication>

#ifdef PEG_HAVE_QTDBUS
#include <QDBusConnection>
#endif

namespace app {

StartupThread warmUpSessionBus()
{
#ifdef PEG_HAVE_QTDBUS
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform == QLatin1String("wayland"))
        return StartupThread([] { QDBusConnection::sessionBus(); });
#endif
    return StartupThread();
}

} // namespace app
