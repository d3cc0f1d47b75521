#pragma once
// Qt's accessibility bridge connects to the session bus the first time a
// control tells it of a change, while the form is being built, and the main
// thread waits there while the bus is found (and, where there is none,
// while the D-Bus library tries to launch one). The connection is Qt's
// shared one, made on Qt's own D-Bus thread, so asking for it from a thread
// of ours as soon as the application exists lets that happen while the
// form is built; the bridge then finds it made.
#include "app/StartupThread.h"

namespace app {

// Call once the application exists, and let the result go before the
// application does. Asks only on the desktop platforms whose bridge uses
// the bus.
StartupThread warmUpSessionBus();

} // namespace app
