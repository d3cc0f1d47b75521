// What the canvas reports as changed, which is all the screen shows again:
// it must take in every pixel a drawing call changed, and no more than the
// call's own reach.
#include "toolkit/canvas/TCanvas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace toolkit;

namespace {

// The box of the pixels that differ between two pictures of one size.
QRect differing(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A black frame round the white rectangle `inside`.
void frame(TCanvas& c, QRect inside)
{
    c.setBrushStyle(TBrushStyle::Solid);
    c.setBrushColor(clBlack);
    c.fillRect(inside.adjusted(-1, -1, 1, 1));
    c.setBrushColor(clWhite);
    c.fillRect(inside);
}

TEST(CanvasChanged, ReportsWhatEachDrawingCallCanReach)
{
    const QRect framed(6, 6, 18, 8);
    const struct {
        const char* name;
        std::function<void(TCanvas&)> before; // drawn and taken first
        std::function<void(TCanvas&)> draw;
        QRect expected;
    } cases[] = {
        {"solid fill", {}, [](TCanvas& c) { c.fillRect(QRect(10, 5, 20, 8)); }, QRect(10, 5, 20, 8)},
        {"fill past the picture's corner", {}, [](TCanvas& c) { c.fillRect(QRect(-5, -5, 20, 20)); },
         QRect(0, 0, 15, 15)},
        {"hatched fill",
         {},
         [](TCanvas& c) {
             c.setBrushStyle(TBrushStyle::DiagCross);
             c.setBrushColor(clRed);
             c.fillRect(QRect(3, 4, 10, 10));
         },
         QRect(3, 4, 10, 10)},
        {"clear brush", {},
         [](TCanvas& c) {
             c.setBrushStyle(TBrushStyle::Clear);
             c.fillRect(QRect(3, 4, 10, 10));
         },
         QRect()},
        // A thin pen at most reaches from one end to the other.
        {"thin line",
         {},
         [](TCanvas& c) {
             c.moveTo(2, 3);
             c.lineTo(12, 7);
         },
         QRect(QPoint(2, 3), QPoint(12, 7))},
        // A 3-pixel pen's disc reaches one pixel round each end.
        {"wide line",
         {},
         [](TCanvas& c) {
             c.setPenWidth(3);
             c.moveTo(10, 10);
             c.lineTo(20, 15);
         },
         QRect(QPoint(9, 9), QPoint(21, 16))},
        {"line off the picture", {},
         [](TCanvas& c) {
             c.moveTo(-20, -20);
             c.lineTo(-10, -10);
         },
         QRect()},
        {"border fill in a frame", [&](TCanvas& c) { frame(c, framed); },
         [](TCanvas& c) {
             c.setBrushColor(clRed);
             c.floodFill(10, 10, clBlack, TFillStyle::Border);
         },
         framed},
        {"hatched border fill in a frame", [&](TCanvas& c) { frame(c, framed); },
         [](TCanvas& c) {
             c.setBrushStyle(TBrushStyle::DiagCross);
             c.setBrushColor(clBlue);
             c.floodFill(10, 10, clBlack, TFillStyle::Border);
         },
         framed},
        {"surface fill of a box",
         [](TCanvas& c) {
             c.setBrushColor(clBlue);
             c.fillRect(QRect(30, 20, 10, 12));
         },
         [](TCanvas& c) {
             c.setBrushColor(clRed);
             c.floodFill(35, 25, clBlue, TFillStyle::Surface);
         },
         QRect(30, 20, 10, 12)},
        // A fill of an irregular region: an L of two boxes.
        {"surface fill of an L",
         [](TCanvas& c) {
             c.setBrushColor(clBlue);
             c.fillRect(QRect(40, 2, 4, 20));
             c.fillRect(QRect(40, 18, 20, 4));
         },
         [](TCanvas& c) {
             c.setBrushColor(clRed);
             c.floodFill(41, 3, clBlue, TFillStyle::Surface);
         },
         QRect(40, 2, 20, 20)},
        {"fill seeded on its border", [&](TCanvas& c) { frame(c, framed); },
         [&](TCanvas& c) { c.floodFill(framed.left() - 1, 10, clBlack, TFillStyle::Border); }, QRect()},
        {"two fills", {},
         [](TCanvas& c) {
             c.fillRect(QRect(2, 2, 3, 3));
             c.fillRect(QRect(50, 30, 4, 5));
         },
         QRect(QPoint(2, 2), QPoint(53, 34))},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TCanvas c;
        c.createPicture(64, 48);
        // Black, so that a white fill shows up as a change.
        c.setBrushColor(clBlack);
        if (k.before)
            k.before(c);
        else
            c.fillRect(c.clipRect());
        c.setBrushStyle(TBrushStyle::Solid);
        c.setBrushColor(clYellow);
        c.setPenColor(clRed);
        c.takeChanged();
        const QImage old = c.picture().copy();
        k.draw(c);
        const QRect changed = c.takeChanged();
        EXPECT_EQ(changed, k.expected);
        EXPECT_TRUE(changed.contains(differing(old, c.picture())) || differing(old, c.picture()).isEmpty());
        EXPECT_EQ(c.takeChanged(), QRect()) << "taken once";
    }
}

TEST(CanvasChanged, TextTakesInItsBoxAndItsGlyphs)
{
    for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::Clear}) {
        TCanvas c;
        c.createPicture(120, 60);
        c.setFontSize(20);
        c.setBrushStyle(brush);
        c.setBrushColor(clYellow);
        c.takeChanged();
        const QImage old = c.picture().copy();
        c.textOut(7, 9, "Ag●");
        const QRect changed = c.takeChanged();
        const QRect box(7, 9, c.textWidth("Ag●"), c.textHeight("Ag●"));
        ASSERT_FALSE(box.isEmpty());
        if (brush == TBrushStyle::Solid) {
            EXPECT_TRUE(changed.contains(box));
        }
        const QRect drawn = differing(old, c.picture());
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_TRUE(changed.contains(drawn));
    }
}

TEST(CanvasChanged, NewPicturesAndTheirGrowthAreChanged)
{
    TCanvas c;
    c.createPicture(30, 20);
    EXPECT_EQ(c.takeChanged(), QRect(0, 0, 30, 20));
    c.growPicture(40, 20);
    EXPECT_EQ(c.takeChanged(), QRect(30, 0, 10, 20));
    c.growPicture(40, 25);
    EXPECT_EQ(c.takeChanged(), QRect(0, 20, 40, 5));
}

} // namespace
