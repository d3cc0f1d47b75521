#pragma once
// Where a beep goes on a platform: the platform's own bell where its Qt
// plugin has one (the X bell on xcb, which the desktop turns into its alert
// sound), and the desktop's sound theme where it has none (Qt 6.4's
// Wayland plugin).
#include <QStringView>

#include <cstdint>

namespace toolkit {

enum class TBeepRoute : uint8_t { PlatformBell, SoundTheme };

inline TBeepRoute beepRouteFor(QStringView platformName)
{
    return platformName.startsWith(u"wayland") ? TBeepRoute::SoundTheme : TBeepRoute::PlatformBell;
}

} // namespace toolkit
