#include "app/FirstFrameIcon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Installs an icon whose loading is counted, and clears the application's
// icon again afterwards.
class FirstFrameIconFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::setWindowIcon(QIcon());
        app::FirstFrameIcon::install([this] {
            ++loads;
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::darkBlue);
            return QIcon(pixmap);
        });
    }
    void TearDown() override { QGuiApplication::setWindowIcon(QIcon()); }

    int loads = 0;
};

} // namespace

TEST_F(FirstFrameIconFixture, LoadedOnceAfterTheFirstWindowIsDrawn)
{
    QWidget window;
    window.resize(200, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 0) << "no window shown yet";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([this] { return loads == 1; }, 2000));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());

    QWidget second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 1);
}

TEST_F(FirstFrameIconFixture, LoadedForAWindowThatStartsMinimised)
{
    // Such a window is never exposed; the window system only reports its
    // state. (The offscreen platform exposes minimised windows, so the
    // report is made by hand on a window that is not shown.)
    QWindow window;
    window.setWindowStates(Qt::WindowMinimized);
    QWindowStateChangeEvent change(Qt::WindowNoState);
    QCoreApplication::sendEvent(&window, &change);
    EXPECT_TRUE(QTest::qWaitFor([this] { return loads == 1; }, 2000));
}
