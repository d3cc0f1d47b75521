/*
 * Checks TImage's picture and how it reports mouse-ups. The picture is made white at the widget's
 * size when the canvas is first used, grows with the widget but never shrinks, and is drawn
 * unscaled at the top-left; a size taken while hidden still counts. Releases are sent straight to
 * the widget through send, so the routing is tested without real pointer grabs.
 */
#include "toolkit/widgets/TImage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <vector>

using namespace toolkit;

namespace {

// One reported mouse-up; the defaulted == lets whole vectors be compared in one check.
struct Release {
    Qt::MouseButton button;
    int x;
    int y;
    bool operator==(const Release&) const = default;
};

void send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // The buttons held after the event: the pressed one on a press, none on a release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(TImage, PictureIsMadeWhiteOnFirstUseAndOnlyGrows)
{
    QWidget parent;
    parent.resize(200, 100);
    TImage image(&parent);
    image.setGeometry(0, 0, 30, 20);
    parent.show();
    EXPECT_FALSE(image.hasPicture());

    TCanvas& canvas = image.canvas();
    // The first canvas() call made the picture at the widget's 30 by 20 size.
    EXPECT_EQ(image.picture().size(), QSize(30, 20));
    EXPECT_EQ(canvas.pixel(29, 19), clWhite);
    canvas.setBrushColor(clRed);
    canvas.fillRect(QRect(1, 1, 1, 1));

    image.resize(50, 15);
    // Each side grows to the larger of old and new, so 50 by 15 gives 50 by 20; the old red pixel
    // stays, and the added area is white.
    EXPECT_EQ(image.picture().size(), QSize(50, 20));
    EXPECT_EQ(canvas.pixel(1, 1), clRed);
    EXPECT_EQ(canvas.pixel(45, 5), clWhite);
    image.resize(10, 10);
    // Shrinking the widget to 10 by 10 leaves the picture at 50 by 20.
    EXPECT_EQ(image.picture().size(), QSize(50, 20));

    // The widget shows the picture unscaled at its top-left corner.
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 0, 0));
    // Red at (1, 1) with white beside it shows the 1-pixel fill drawn unscaled at the corner.
    EXPECT_EQ(shown.pixel(2, 1), qRgb(255, 255, 255));
}

// A hidden widget gets its resize event only when it is shown; what is drawn
// before that must still reach the whole widget.
TEST(TImage, DrawingOnAHiddenGrownWidgetCoversIt)
{
    QWidget parent;
    parent.resize(200, 100);
    TImage image(&parent);
    image.setGeometry(0, 0, 30, 20);
    // The first use at 30 by 20 makes the picture before the widget grows while hidden.
    image.canvas();
    image.setGeometry(0, 0, 60, 40);
    // The parent was never shown, so the image has had no resize event yet.
    ASSERT_FALSE(parent.isVisible());
    TCanvas& canvas = image.canvas();
    // canvas() itself takes up the new 60 by 40 size, before any resize event.
    EXPECT_EQ(image.picture().size(), QSize(60, 40));
    canvas.setBrushColor(clRed);
    // The clip rectangle covers the whole picture, so the far corner (59, 39) must turn red.
    canvas.fillRect(canvas.clipRect());
    parent.show();
    EXPECT_EQ(image.picture().size(), QSize(60, 40));
    EXPECT_EQ(canvas.pixel(59, 39), clRed);
}

TEST(TImage, ReleaseRouting)
{
    QWidget parent;
    parent.resize(100, 100);
    TImage image(&parent);
    image.setGeometry(10, 10, 40, 30);
    parent.show();
    std::vector<Release> seen;
    image.setOnMouseUp([&](Qt::MouseButton button, int x, int y) { seen.push_back({button, x, y}); });

    // A left release counts wherever it is, once, after a left press here.
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    send(image, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    // The release before any press reported nothing; this one, at (-7, 45), lies outside the 40 by
    // 30 widget yet is reported, and the next one without a new press is not.
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(-7, 45));
    send(image, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    // Other buttons count only over the widget.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        send(image, QEvent::MouseButtonPress, button, QPoint(3, 4));
        send(image, QEvent::MouseButtonRelease, button, QPoint(3, 4));
        send(image, QEvent::MouseButtonPress, button, QPoint(3, 4));
        // x 40 is one past the widget's last column, 39, so this release reports nothing.
        send(image, QEvent::MouseButtonRelease, button, QPoint(40, 4));
    }
    const std::vector<Release> expected = {
        {Qt::LeftButton, -7, 45},
        {Qt::RightButton, 3, 4},
        {Qt::MiddleButton, 3, 4},
    };
    // Exactly three reports, in the order the events were sent.
    EXPECT_EQ(seen, expected);
}
