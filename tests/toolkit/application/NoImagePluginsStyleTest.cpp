// The group box frame looks as Fusion draws it, and drawing it loads none of
// Qt's image plugins.
#include "toolkit/application/NoImagePluginsStyle.h"
#include "toolkit/widgets/TRadioGroup.h"

#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using toolkit::NoImagePluginsStyle;
using toolkit::TRadioGroup;

namespace {

bool imagePluginMapped()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

QImage drawnWith(QStyle& style, const QString& title, QSize size)
{
    TRadioGroup group;
    group.setStyle(&style);
    group.setTitle(title);
    for (const char* item : {"先頭から", "通過点１から", "変形版"})
        group.addItem(QString::fromUtf8(item));
    group.resize(size);
    return group.grab().toImage();
}

} // namespace

TEST(NoImagePluginsStyle, DrawsTheGroupBoxAsFusionDoesWithoutLoadingImagePlugins)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    NoImagePluginsStyle lean(QStyleFactory::create(QStringLiteral("Fusion")));
    // In a process where an earlier test has already loaded the plugins (a
    // message box's icon does), there is nothing left to see.
    const bool pluginsBefore = imagePluginMapped();

    struct Case {
        const char* title;
        QSize size;
    };
    // The last, a box without a title, is left to Fusion itself.
    const Case cases[] = {{"どこから", {134, 152}}, {"どこから", {300, 420}}, {"", {134, 152}}};
    std::vector<QImage> leanImages;
    for (const Case& c : cases) {
        if (!*c.title && !pluginsBefore) {
            EXPECT_FALSE(imagePluginMapped()) << "drawing a titled group box loaded Qt's image plugins";
        }
        leanImages.push_back(drawnWith(lean, QString::fromUtf8(c.title), c.size));
    }

    for (size_t i = 0; i < std::size(cases); ++i) {
        const QImage fusionImage = drawnWith(*fusion, QString::fromUtf8(cases[i].title), cases[i].size);
        ASSERT_EQ(leanImages[i].size(), fusionImage.size());
        EXPECT_TRUE(leanImages[i] == fusionImage) << "case " << i << ": the frame differs from Fusion's";
    }
}
