// Where a beep goes: the platform's bell where Qt's plugin has one, the
// desktop's sound theme on Wayland, whose plugin in Qt 6.4 has none.
#include "toolkit/sound/BeepRoute.h"
#include "toolkit/application/TApplication.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using toolkit::TApplication;
using toolkit::TBeepRoute;

TEST(BeepRoute, SoundThemeOnlyWhereThePlatformHasNoBell)
{
    struct Case {
        const char16_t* platform;
        TBeepRoute route;
    };
    constexpr Case cases[] = {
        {u"xcb", TBeepRoute::PlatformBell},
        {u"wayland", TBeepRoute::SoundTheme},
        {u"wayland-egl", TBeepRoute::SoundTheme},
        {u"wayland-xcomposite-glx", TBeepRoute::SoundTheme},
        {u"offscreen", TBeepRoute::PlatformBell},
        {u"eglfs", TBeepRoute::PlatformBell},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolkit::beepRouteFor(c.platform), c.route) << QString::fromUtf16(c.platform).toStdString();
}

TEST(BeepRoute, EachBeepReachesTheOutputOfItsPlatform)
{
    int bells = 0, themeSounds = 0;
    TApplication::setBellOutput(TBeepRoute::PlatformBell, [&] { ++bells; });
    TApplication::setBellOutput(TBeepRoute::SoundTheme, [&] { ++themeSounds; });
    TApplication::beepOn(u"wayland");
    TApplication::beepOn(u"wayland");
    EXPECT_EQ(themeSounds, 2);
    EXPECT_EQ(bells, 0);
    TApplication::beepOn(u"xcb");
    EXPECT_EQ(bells, 1);
    // The running platform (offscreen here) has Qt's bell.
    TApplication::beep();
    EXPECT_EQ(bells, 2);
    EXPECT_EQ(themeSounds, 2);
    TApplication::setBellOutput(TBeepRoute::PlatformBell, {});
    TApplication::setBellOutput(TBeepRoute::SoundTheme, {});
}
