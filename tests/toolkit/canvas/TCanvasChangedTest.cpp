// What the canvas reports as changed, which is all the screen shows again:
// it must take in every pixel a drawing call changed, and no more than the
// call's own reach.
#include "toolkit/canvas/TCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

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

// A Clear to the colour the picture was last cleared to, and everything
// drawn again: only what ends up different from what was last taken counts,
// and the pixels are those of a real Clear and the same drawing.
TEST(CanvasChanged, ARedrawAfterAClearReportsOnlyWhatEndsUpDifferent)
{
    // Boxes that straddle the comparison's tiles, so that one box's report
    // is made of several tiles' boxes.
    const QRect a(20, 25, 30, 20);
    const QRect b(70, 10, 40, 50);
    const QRect c(130, 60, 12, 9);
    const auto draw = [](TCanvas& canvas, std::initializer_list<std::pair<QRect, TColor>> boxes) {
        for (const auto& [box, colour] : boxes) {
            canvas.setBrushColor(colour);
            canvas.fillRect(box);
        }
    };
    const struct {
        const char* name;
        std::function<void(TCanvas&)> before; // drawn after the last take, not yet shown
        TColor clear;
        std::initializer_list<std::pair<QRect, TColor>> redraw;
        QRegion expected;
    } cases[] = {
        {"the same again", {}, clOlive, {{a, clRed}, {b, clBlue}}, QRegion()},
        {"one box of another colour", {}, clOlive, {{a, clRed}, {b, clLime}}, QRegion(b)},
        {"a box left out", {}, clOlive, {{b, clBlue}}, QRegion(a)},
        {"a box added", {}, clOlive, {{a, clRed}, {b, clBlue}, {c, clNavy}}, QRegion(c)},
        // Its old place and its new one, within a tile's reach.
        {"a box moved by one pixel", {}, clOlive, {{a.translated(1, 0), clRed}, {b, clBlue}},
         QRegion(a) + a.translated(1, 0)},
        {"another colour all over", {}, clMaroon, {{a, clRed}, {b, clBlue}}, QRegion(QRect(0, 0, 160, 90))},
        // Drawn before the Clear and drawn the same again after it: the
        // screen has not been shown it yet.
        {"drawn before the Clear and again after it", [&](TCanvas& canvas) { draw(canvas, {{c, clNavy}}); }, clOlive,
         {{a, clRed}, {b, clBlue}, {c, clNavy}}, QRegion(c)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TCanvas canvas;
        canvas.createPicture(160, 90);
        canvas.setBrushStyle(TBrushStyle::Solid);
        canvas.setBrushColor(clOlive);
        canvas.fillRect(canvas.clipRect());
        draw(canvas, {{a, clRed}, {b, clBlue}});
        canvas.takeChanged();
        if (k.before)
            k.before(canvas);
        canvas.setBrushColor(k.clear);
        canvas.fillRect(canvas.clipRect());
        draw(canvas, k.redraw);
        EXPECT_EQ(canvas.takeChangedRegion(), k.expected);
        EXPECT_EQ(canvas.takeChangedRegion(), QRegion()) << "taken once";

        // A fresh picture's first Clear paints every pixel.
        TCanvas reference;
        reference.createPicture(160, 90);
        reference.setBrushColor(k.clear);
        reference.fillRect(reference.clipRect());
        draw(reference, k.redraw);
        EXPECT_EQ(canvas.picture(), reference.picture());
    }
}

// Two Clears before the screen is shown anything (the window's start): the
// second compares with what was shown before the first.
TEST(CanvasChanged, TwoRedrawsInOneTurnCompareWithWhatWasShownBefore)
{
    const QRect a(10, 10, 20, 20);
    TCanvas canvas;
    canvas.createPicture(100, 60);
    canvas.setBrushColor(clOlive);
    canvas.fillRect(canvas.clipRect());
    canvas.setBrushColor(clRed);
    canvas.fillRect(a);
    canvas.takeChanged();
    for (const QRect box : {QRect(50, 20, 10, 10), a}) {
        canvas.setBrushColor(clOlive);
        canvas.fillRect(canvas.clipRect());
        canvas.setBrushColor(clRed);
        canvas.fillRect(box);
    }
    EXPECT_EQ(canvas.takeChangedRegion(), QRegion());
}

} // namespace
