// Runs every test inside one QApplication on Qt's offscreen platform, on a
// 1920 by 1080 screen at 96 dpi, so GUI tests need no display; with the
// program's default font and the controls' accessible interfaces, as the
// program starts.
#include "app/AccessibleFactory.h"
#include "toolkit/application/TApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PEG_TEST_SCREEN_CONFIG);
    QApplication app(argc, argv);
    toolkit::TApplication::useDefaultFont();
    app::installAccessibleFactory();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
