#pragma once
// The real main window, started the way the program starts it, on the
// 1920 by 1080 test screen, on a small one whose board area's smaller side
// is 430 pixels, or on one of the other screens of the test configuration. Beeps are counted instead of sounded, and
// mouse input goes through the window so the grab is real.
#include "app/FormControls.h"
#include "app/TFormMain.h"
#include "drawing/MyImageU.h"
#include "toolkit/application/TApplication.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

class MainWindow : public ::testing::Test {
protected:
    void TearDown() override { toolkit::TApplication::setBeepSink({}); }

    enum class Screen { Big, Small };

    // Starts the program's window on one of the test screens.
    void start(Screen which = Screen::Big) { start(which == Screen::Big ? QSize(1920, 1080) : QSize(720, 473)); }

    // Starts it on the test screen of that size.
    void start(QSize screenSize)
    {
        toolkit::TApplication::setBeepSink([this] { ++beeps; });
        form = std::make_unique<TFormMain>();
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->geometry().size() == screenSize)
                screen = s;
        ASSERT_TRUE(screen) << "the test screen configuration is missing";
        form->setScreen(screen);
        form->placeAndShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QWindow* window() const { return form->windowHandle(); }
    FormControls controls() const { return FormControls(*form); }

    // The window position of a pixel of the drawing surface.
    QPoint surfaceToWindow(QPoint p) const { return controls().Image->mapTo(form.get(), p); }

    // The surface pixel at the centre of a cell.
    QPoint cellCentre(int cell) const
    {
        int32_t px = 0, py = 0;
        controls().Image->WorldToPixel(2 * (cell % 10) - 8, 2 * (cell / 10) - 8, px, py);
        return {px, py};
    }

    QPoint worldToSurface(double x, double y) const
    {
        int32_t px = 0, py = 0;
        controls().Image->WorldToPixel(x, y, px, py);
        return {px, py};
    }

    void clickSurface(QPoint surfacePixel, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window(), button, Qt::NoModifier, surfaceToWindow(surfacePixel));
    }

    void clickCell(int cell) { clickSurface(cellCentre(cell)); }

    void clickWidget(QWidget* w)
    {
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, w->mapTo(form.get(), w->rect().center()));
    }

    std::unique_ptr<TFormMain> form;
    int beeps = 0;
};
