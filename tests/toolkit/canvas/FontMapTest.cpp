#include "toolkit/canvas/FontMap.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using toolkit::FontMap;
using toolkit::TFontWeight;

TEST(FontMap, GothicNamesResolveToIpaFaces)
{
    struct Case {
        const QString& name;
        const char* family;
        bool fixedPitch;
    };
    const Case cases[] = {
        {FontMap::fixedGothic, "IPAGothic", true},
        {FontMap::proportionalGothic, "IPAPGothic", false},
    };
    for (const auto& c : cases) {
        const QFont font = FontMap::makeFont(c.name, -16, TFontWeight::Bold);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
        // fontconfig calls the IPA monospaced face "dual" (wide CJK), so
        // pitch is checked by measuring rather than by QFontInfo.
        const QFontMetrics metrics(font);
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W')),
                  c.fixedPitch)
            << c.family;
        EXPECT_EQ(info.pixelSize(), 16);
        EXPECT_TRUE(info.bold());

        // A plain font naming the layout face resolves the same way.
        EXPECT_EQ(QFontInfo(QFont(c.name)).family(), QString::fromLatin1(c.family));
    }
    EXPECT_FALSE(QFontInfo(FontMap::makeFont(FontMap::fixedGothic, -13)).bold());
}
