// The drawing surface pushed to its limits: conversions at the ends of 32
// bits, fills on the smallest and on a huge picture, text at every font size
// the board can ask for. Each either works or raises its documented fault.
#include "base/Faults.h"
#include "drawing/MyImageU.h"
#include "toolkit/canvas/HatchPattern.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

using namespace base;
using namespace toolkit;

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

bool fitsInt32(int64_t v) { return v >= kMin && v <= kMax; }

// A drawing surface on a hidden parent of the given size.
struct Surface {
    explicit Surface(int width, int height)
    {
        parent.resize(width, height);
        image = new TMyImage(&parent); // owned by parent
    }
    QWidget parent;
    TMyImage* image = nullptr;
};

TEST(DrawingStress, PixelToWorldAndBackAtTheEndsOf32Bits)
{
    Surface s(200, 100);
    TMyImage& image = *s.image;
    const int32_t values[] = {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax};
    const int32_t units[] = {1, 20, 40, kMax, -1, kMin};
    for (const double scaleY : {1.0, -1.0})
        for (const int32_t unit : units)
            for (const int32_t origin : values)
                for (const int32_t pixel : values) {
                    SCOPED_TRACE(testing::Message() << "Y " << scaleY << ", unit " << unit << ", origin " << origin
                                                    << ", pixel " << pixel);
                    image.ResetMatrix();
                    image.ScaleAxes(1, scaleY);
                    image.SetUnitSize(unit);
                    image.SetOrigin(origin, origin);
                    double x = 0;
                    double y = 0;
                    // The pixel offsets are 32-bit sums: an overflow is the
                    // only fault, the quotients are finite.
                    const bool overflows = !fitsInt32(int64_t{pixel} - origin) || !fitsInt32(int64_t{origin} - pixel);
                    if (overflows) {
                        EXPECT_THROW(image.PixelToWorld(pixel, pixel, x, y), EIntOverflow);
                        continue;
                    }
                    ASSERT_NO_THROW(image.PixelToWorld(pixel, pixel, x, y));
                    // The way back lands on the same pixel.
                    int32_t px = 0;
                    int32_t py = 0;
                    ASSERT_NO_THROW(image.WorldToPixel(x, y, px, py));
                    EXPECT_EQ(px, pixel);
                    EXPECT_EQ(py, pixel);
                }
}

TEST(DrawingStress, WorldToPixelAtTheEndsOf32Bits)
{
    Surface s(200, 100);
    TMyImage& image = *s.image;
    image.SetUnitSize(1);
    // Exact halves go to the even neighbour: 2^31 - 0.5 rounds up, out of
    // range; -2^31 - 0.5 rounds to -2^31, just in.
    const struct {
        int32_t origin;
        double x;
        bool fits;
    } cases[] = {
        {kMax, 0, true},
        {kMax, 0.5, false},
        {kMax - 1, 0.5, true},
        {kMax, 1, false},
        {kMin, 0, true},
        {kMin, -0.5, true},
        {kMin, -1, false},
        {kMin + 1, -1.5, true},
        {0, 2147483646.5, true},
        {0, 2147483647.5, false},
        {0, -2147483648.5, true},
        {0, -2147483649.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << ", x " << c.x);
        image.SetOrigin(c.origin, 0);
        int32_t px = 0;
        int32_t py = 0;
        if (c.fits)
            EXPECT_NO_THROW(image.WorldToPixel(c.x, 0, px, py));
        else
            EXPECT_THROW(image.WorldToPixel(c.x, 0, px, py), ERangeError);
    }
}

TEST(DrawingStress, MoveOriginAtTheEndsOf32Bits)
{
    Surface s(200, 100);
    TMyImage& image = *s.image;
    const int32_t values[] = {kMin, -1, 0, 1, kMax};
    for (const int32_t start : values)
        for (const int32_t delta : values) {
            SCOPED_TRACE(testing::Message() << start << " + " << delta);
            image.SetOrigin(start, 7);
            if (fitsInt32(int64_t{start} + delta)) {
                image.MoveOrigin(delta, 0);
                EXPECT_EQ(image.Origin, (TPixelPoint{start + delta, 7}));
            } else {
                EXPECT_THROW(image.MoveOrigin(delta, 0), EIntOverflow);
                EXPECT_EQ(image.Origin, (TPixelPoint{start, 7}));
            }
        }
}

TEST(DrawingStress, DrawingFarOffThePicture)
{
    Surface s(200, 100);
    TMyImage& image = *s.image;
    image.SetUnitSize(1);
    image.SetOrigin(0, 0);
    image.ScaleAxes(1, -1);
    image.SetPenWidth(1);
    image.SetPenColor(clRed);
    // From one end of the 32-bit plane to the other: the piece across the
    // picture is the diagonal through its corner.
    image.MoveToW(kMin, kMin);
    image.LineToW(kMax, kMax);
    for (const int k : {0, 50, 99})
        EXPECT_EQ(image.canvas().pixel(k, k), clRed) << k;
    EXPECT_EQ(image.canvas().pixel(1, 0), clWhite);
    // A wide pen, a fill and text, all wholly outside: nothing changes.
    image.Clear(clWhite);
    image.SetPenWidth(3);
    image.MoveToW(kMax - 10, kMin + 10);
    image.LineToW(kMin + 10, kMin + 10);
    image.FloodFillW(clBlack, TFillStyle::Border, kMax, kMax);
    image.SetFontColor(clBlack);
    image.TextOutW(0, 0, kMax - 1000, kMin + 1000, "●");
    const QImage& picture = image.picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(image.canvas().pixel(x, y), clWhite) << x << "," << y;
}

TEST(DrawingStress, FillsOnTheSmallestPicture)
{
    // A surface on a parent with no room still gets a one-pixel picture.
    for (const QSize size : {QSize(0, 0), QSize(1, 1)}) {
        Surface s(size.width(), size.height());
        TMyImage& image = *s.image;
        ASSERT_EQ(image.picture().size(), QSize(1, 1));
        image.SetUnitSize(20);
        image.ScaleAxes(1, -1);
        image.Clear(clOlive);
        EXPECT_EQ(image.canvas().pixel(0, 0), clOlive);

        // A cell as the board draws it, with the picture one pixel of it.
        image.SetBrushColor(clWhite);
        image.SetPenColor(clBlack);
        image.SetPenWidth(3);
        image.FillRectW(1, -1, 1, -1);
        // The frame lies 20 pixels off the one-pixel picture: only the fill
        // reaches it.
        EXPECT_EQ(image.canvas().pixel(0, 0), clWhite);

        image.Clear(clWhite);
        image.SetBrushStyle(TBrushStyle::Solid);
        image.SetBrushColor(clLime);
        image.FloodFillW(clBlack, TFillStyle::Border, 0, 0);
        EXPECT_EQ(image.canvas().pixel(0, 0), clLime);
        image.SetBrushColor(clBlue);
        image.FloodFillW(clLime, TFillStyle::Surface, 0, 0);
        EXPECT_EQ(image.canvas().pixel(0, 0), clBlue);
        // A seed on the border colour, or off the picture, fills nothing.
        image.SetBrushColor(clRed);
        image.FloodFillW(clBlue, TFillStyle::Border, 0, 0);
        image.FloodFillW(clBlack, TFillStyle::Border, 5, 5);
        EXPECT_EQ(image.canvas().pixel(0, 0), clBlue);
        // Pixel (0, 0) lies on the hatch: it takes the hatch colour.
        ASSERT_TRUE(onDiagCrossHatch(0, 0));
        image.SetBrushStyle(TBrushStyle::DiagCross);
        image.FloodFillW(clBlack, TFillStyle::Border, 0, 0);
        EXPECT_EQ(image.canvas().pixel(0, 0), clRed);
        image.SetBrushStyle(TBrushStyle::Clear);
        image.SetBrushColor(clYellow);
        image.FloodFillW(clBlack, TFillStyle::Border, 0, 0);
        EXPECT_EQ(image.canvas().pixel(0, 0), clRed);
        EXPECT_EQ(image.canvas().pixel(1, 0), clInvalid);
    }
}

TEST(DrawingStress, FillsOnAnEightThousandPixelSquare)
{
    constexpr int n = 8000;
    Surface s(n, n);
    TMyImage& image = *s.image;
    ASSERT_EQ(image.picture().size(), QSize(n, n));
    image.SetUnitSize(1);
    image.SetOrigin(0, 0);
    image.ScaleAxes(1, -1);
    TCanvas& canvas = image.canvas();

    // Walls every 8 pixels, open at the bottom and the top in turn: one
    // path winding through the whole picture, a thousand turns long.
    image.SetPenWidth(1);
    image.SetPenColor(clBlack);
    for (int x = 8, k = 0; x < n; x += 8, ++k) {
        const int gapAtTop = k % 2;
        image.MoveToW(x, gapAtTop ? 1 : 0);
        image.LineToW(x, gapAtTop ? n : n - 1);
    }
    image.SetBrushStyle(TBrushStyle::Solid);
    image.SetBrushColor(clRed);
    image.FloodFillW(clBlack, TFillStyle::Border, 1, 1);
    // The corners, the first two gaps, the middle.
    for (const QPoint p : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1), QPoint(8, n - 1),
                           QPoint(16, 0), QPoint(n / 2 + 1, n / 2)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), clRed) << p.x() << "," << p.y();
    EXPECT_EQ(canvas.pixel(8, n / 2), clBlack);

    // The same path as a surface, repainted with a hatch: only its lines
    // change colour; the walls stay, each open where its gap is (the line's
    // end pixel is not drawn).
    auto isWall = [](int x, int y) {
        if (x == 0 || x % 8 != 0)
            return false;
        const bool gapAtTop = (x / 8 - 1) % 2 == 1;
        return gapAtTop ? y >= 1 : y <= n - 2;
    };
    image.SetBrushStyle(TBrushStyle::DiagCross);
    image.SetBrushColor(clLime);
    image.FloodFillW(clRed, TFillStyle::Surface, n - 1, n - 1);
    int64_t lime = 0;
    int64_t red = 0;
    for (int y = 0; y < n; y += 97)
        for (int x = 0; x < n; ++x) {
            const TColor c = canvas.pixel(x, y);
            lime += c == clLime;
            red += c == clRed;
            const TColor expected = isWall(x, y) ? clBlack : onDiagCrossHatch(x, y) ? clLime : clRed;
            ASSERT_EQ(c, expected) << x << "," << y;
        }
    EXPECT_GT(lime, 0);
    EXPECT_GT(red, lime); // a diagonal cross-hatch covers a small part

    // One framed fill across the whole picture.
    image.SetBrushStyle(TBrushStyle::Solid);
    image.SetBrushColor(clYellow);
    image.SetPenColor(clBlack);
    image.FillRectW(n - 1, 0, n - 1, 0);
    EXPECT_EQ(canvas.pixel(n / 2, n / 2), clYellow);
    EXPECT_EQ(canvas.pixel(8, n / 2), clYellow); // the old walls are painted over
    EXPECT_EQ(canvas.pixel(0, 0), clBlack);
}

TEST(DrawingStress, TextAtEveryFontSize)
{
    Surface s(800, 500);
    TMyImage& image = *s.image;
    image.SetUnitSize(1);
    image.SetOrigin(0, 0);
    image.ScaleAxes(1, -1);
    TCanvas& canvas = image.canvas();
    int lastHeight = 0;
    for (int size = 0; size <= 255; ++size) {
        SCOPED_TRACE(size);
        image.Clear(clWhite);
        image.SetBrushStyle(TBrushStyle::Clear);
        image.SetFontSize(size);
        image.SetFontColor(clNavy);
        // The peg and a cell number, as the board writes them.
        ASSERT_NO_THROW(image.TextOutW(0, 0, 400, 250, "●"));
        ASSERT_NO_THROW(image.TextOutW(3, -3, 0, 0, "75"));
        const int height = canvas.textHeight("●");
        if (size == 0) {
            EXPECT_EQ(height, 0);
            EXPECT_EQ(canvas.pixel(400, 250), clWhite);
            continue;
        }
        EXPECT_GE(height, lastHeight);
        lastHeight = height;
        // From a few points on the peg covers the point it is centred on.
        if (size >= 6) {
            EXPECT_EQ(canvas.pixel(400, 250), clNavy);
        }
    }
    EXPECT_GE(lastHeight, 255 * 96 / 72);
}

} // namespace
