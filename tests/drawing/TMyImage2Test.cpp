/*
 * Tests TMyImage's mapping between world and pixel coordinates, and its world-coordinate drawing,
 * on the 200 by 100 fixture surface. The default map puts the origin at the centre (100, 50), uses
 * 60 pixels per unit and an identity matrix. With a Y scale of 1, world Y points up the screen.
 * Conversions round exact halves to even, and bad maps or points raise the checked-math faults.
 * The drawing tests read the canvas pixel by pixel; inkBounds finds the box of pixels that differ
 * from the background, which is how text is located. Each TEST_F gets a fresh surface; loops reset
 * the map before each case.
 */
#include "DrawingSurface.h"
#include "base/FaultOf.h"

#include "base/Faults.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <typeindex>
#include <typeinfo>

using namespace base;
using namespace toolkit;

namespace {

// The box starts empty: left and top at the int maximum, right and bottom at -1. After a scan,
// right == -1 means no pixel differed from the background.
struct Bounds {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = -1;
    int bottom = -1;
};

// Bounding box of the pixels that are not `background`.
Bounds inkBounds(const TCanvas& canvas, TColor background)
{
    Bounds b;
    // The scan runs from (0, 0) over the clip rectangle's width and height.
    const QRect r = canvas.clipRect();
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (canvas.pixel(x, y) != background) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

} // namespace

using WorldToPixelTest = DrawingSurface;

TEST_F(WorldToPixelTest, ConstructionSetsTheDefaultMapAndMakesThePicture)
{
    EXPECT_EQ(image->geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(image->Origin, (TPixelPoint{100, 50}));
    EXPECT_EQ(image->UnitSize, 60);
    EXPECT_EQ(image->picture().size(), QSize(200, 100));
    EXPECT_EQ(image->canvas().fontSize(), 12);
    EXPECT_EQ(image->canvas().pixel(199, 99), clWhite);
    // Matrix is indexed from 1, with rows 1..2 and columns 1..3, hence the i - 1 and j - 1.
    const double identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(image->Matrix[i][j], identity[i - 1][j - 1]) << i << "," << j;
}

TEST_F(WorldToPixelTest, ConvertsBothWays)
{
    // Pixel x is origin.x + unit * x. With a Y scale of 1, pixel y is origin.y - unit * y; with
    // -1, it is origin.y + unit * y. For example, unit 20 and world (2, 3) give (100 + 40, 50 +
    // 60) = (140, 110).
    const struct {
        double scaleY;
        int32_t unit;
        double x, y;
        int32_t px, py;
    } cases[] = {
        {1, 60, 1, 1, 160, -10},  // defaults: world Y points up the screen
        {-1, 20, 2, 3, 140, 110}, // as the window uses it: Y down
        {1, 60, 0, 0, 100, 50},
        {-1, 60, -1.5, 0.5, 10, 80},
    };
    for (const auto& c : cases) {
        // Resetting first means each case's scale starts from the identity matrix and not from the
        // previous case's map.
        image->ResetMatrix();
        image->ScaleAxes(1, c.scaleY);
        image->SetUnitSize(c.unit);
        image->SetOrigin(100, 50);
        int32_t px = 0;
        int32_t py = 0;
        image->WorldToPixel(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x << "," << c.y;
        EXPECT_EQ(py, c.py) << c.x << "," << c.y;
        double x = 0;
        double y = 0;
        image->PixelToWorld(c.px, c.py, x, y);
        EXPECT_DOUBLE_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_DOUBLE_EQ(y, c.y) << c.px << "," << c.py;
    }
}

TEST_F(WorldToPixelTest, ExactHalvesRoundToEven)
{
    // With 2 pixels per unit, quarter units land on exact half pixels, so every case is a tie.
    image->SetUnitSize(2);
    const struct {
        double x, y;
        int32_t px, py;
    } cases[] = {
        {0.25, 0.25, 100, 50},   // 100.5 -> 100, 49.5 -> 50
        {0.75, 0.75, 102, 48},   // 101.5 -> 102, 48.5 -> 48
        {-0.25, -0.25, 100, 50}, // 99.5 -> 100, 50.5 -> 50
        {-0.75, -0.75, 98, 52},  // 98.5 -> 98, 51.5 -> 52
    };
    for (const auto& c : cases) {
        int32_t px = 0;
        int32_t py = 0;
        image->WorldToPixel(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x;
        EXPECT_EQ(py, c.py) << c.y;
    }
}

TEST_F(WorldToPixelTest, BadMapsAndPointsRaiseTheirFaults)
{
    int32_t px = 0;
    int32_t py = 0;
    double x = 0;
    double y = 0;
    // Traces: a unit of 0 or an X scale of 0 leaves a zero divisor. The x offset 10 gives n/0, and
    // 0 gives 0/0. INT32_MAX - (-1) is 2^31. 1e8 * 60 is 6e9, past 32 bits. The last case lands
    // exactly on INT32_MAX - 60 + 60 = INT32_MAX.
    const struct {
        const char* what;
        std::function<void()> action;
        std::type_index fault;
    } cases[] = {
        {"unit 0, 10/0", [&] { image->SetUnitSize(0); image->PixelToWorld(110, 50, x, y); }, typeid(EZeroDivide)},
        {"unit 0, 0/0", [&] { image->SetUnitSize(0); image->PixelToWorld(100, 60, x, y); }, typeid(EInvalidOp)},
        {"singular, n/0", [&] { image->ScaleAxes(0, 1); image->PixelToWorld(110, 50, x, y); }, typeid(EZeroDivide)},
        {"singular, 0/0", [&] { image->ScaleAxes(0, 1); image->PixelToWorld(100, 50, x, y); }, typeid(EInvalidOp)},
        {"pixel offset overflows", [&] { image->SetOrigin(-1, 0); image->PixelToWorld(INT32_MAX, 0, x, y); },
         typeid(EIntOverflow)},
        {"pixel beyond 32 bits", [&] { image->WorldToPixel(1e8, 0, px, py); }, typeid(ERangeError)},
        {"pixel beyond 32 bits, Y", [&] { image->WorldToPixel(0, -1e8, px, py); }, typeid(ERangeError)},
        {"pixel beyond 64 bits", [&] { image->WorldToPixel(1e300, 0, px, py); }, typeid(EInvalidOp)},
        {"pixel beyond double", [&] { image->WorldToPixel(1e308, 0, px, py); }, typeid(EOverflow)},
        {"largest pixel fits", [&] { image->SetOrigin(INT32_MAX - 60, 0); image->WorldToPixel(1, 0, px, py); },
         typeid(void)},
    };
    for (const auto& c : cases) {
        // Each action changes the unit, the matrix or the origin, so all three are restored before
        // every case.
        image->ResetMatrix();
        image->SetUnitSize(60);
        image->SetOrigin(100, 50);
        // faultOf returns typeid(void) when nothing is raised, which is what the last case
        // expects.
        EXPECT_EQ(faultOf(c.action), c.fault) << c.what;
    }
}

TEST_F(WorldToPixelTest, MoveOriginOverflowLeavesTheOriginAsItWas)
{
    image->SetOrigin(5, INT32_MAX - 1);
    image->MoveOrigin(-10, 1);
    EXPECT_EQ(image->Origin, (TPixelPoint{-5, INT32_MAX}));
    // Y would go past INT32_MAX while X alone would fit; even so, neither coordinate changes.
    EXPECT_THROW(image->MoveOrigin(1, 1), EIntOverflow);
    EXPECT_EQ(image->Origin, (TPixelPoint{-5, INT32_MAX}));
}

using WorldDrawingTest = DrawingSurface;

TEST_F(WorldDrawingTest, FillRectPaintsOverOldMarksAndFramesInThePenColour)
{
    image->SetPenColor(clBlack);
    image->SetPenWidth(1);
    image->SetBrushColor(clRed);
    image->SetBrushStyle(TBrushStyle::Solid);
    // A black mark inside must not stop the fill.
    image->MoveToW(-0.5, -0.25);
    image->LineToW(0.5, 0.25);
    // Pixels x 40..160, y 20..80 with the default map.
    image->FillRectW(-1, 1, -0.5, 0.5);

    const TCanvas& c = image->canvas();
    // The frame is drawn in the pen colour, and the pen is still black after the fill.
    EXPECT_EQ(c.penColor(), clBlack);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // World x -1 and 1 map to pixels 40 and 160; world y 0.5 and -0.5 map to 20 and 80.
            // The frame is one pixel wide on those lines, ends included.
            const bool frame = ((x == 40 || x == 160) && y >= 20 && y <= 80) ||
                               ((y == 20 || y == 80) && x >= 40 && x <= 160);
            // Pixels strictly inside the frame are red, including where the black diagonal was.
            const bool inside = x > 40 && x < 160 && y > 20 && y < 80;
            const TColor expected = frame ? clBlack : inside ? clRed : clWhite;
            ASSERT_EQ(c.pixel(x, y), expected) << x << "," << y;
        }
}

// In surface mode the fill covers the seed's own colour, whatever the pen.
TEST_F(WorldDrawingTest, FillAtInSurfaceModeCoversTheSeedsColour)
{
    TCanvas& c = image->canvas();
    c.setBrushColor(clYellow);
    // A and B are painted through the canvas directly, bypassing the world map.
    c.fillRect(QRect(10, 10, 40, 30));  // A: x 10..49, y 10..39
    c.fillRect(QRect(120, 60, 40, 30)); // B: x 120..159, y 60..89, apart from A
    image->SetPenColor(clWhite);        // the background's colour: not the one to fill
    image->SetBrushStyle(TBrushStyle::Solid);

    auto regionOf = [](int x, int y) {
        if (x >= 10 && x < 50 && y >= 10 && y < 40)
            return 'A';
        if (x >= 120 && x < 160 && y >= 60 && y < 90)
            return 'B';
        return 'W';
    };
    auto expectColours = [&](TColor a, TColor b, TColor w) {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const char r = regionOf(x, y);
                ASSERT_EQ(c.pixel(x, y), r == 'A' ? a : r == 'B' ? b : w) << x << "," << y;
            }
    };

    // World (-1, 0.5) is pixel (40, 20), in A.
    image->SetBrushColor(clBlue);
    image->FillAtW(TFillStyle::Surface, -1, 0.5);
    // B has A's colour but is not connected to it, so it stays yellow: only the seed's connected
    // region is filled.
    expectColours(clBlue, clYellow, clWhite);
    // World (1.5, -0.5) is pixel (190, 80), on the white around both.
    image->SetBrushColor(clLime);
    image->FillAtW(TFillStyle::Surface, 1.5, -0.5);
    // The white region spreads around both rectangles but stops at A's blue and B's yellow.
    expectColours(clBlue, clYellow, clLime);
}

TEST_F(WorldDrawingTest, ClearFillsThePictureAndKeepsTheBrush)
{
    image->SetBrushColor(clRed);
    image->SetBrushStyle(TBrushStyle::DiagCross);
    // Clear paints plain olive; no pixel shows the red hatch, and the brush colour and style
    // remain as set.
    image->Clear(clOlive);
    const TCanvas& c = image->canvas();
    EXPECT_EQ(c.brushColor(), clRed);
    EXPECT_EQ(c.brushStyle(), TBrushStyle::DiagCross);
    const Bounds notOlive = inkBounds(c, clOlive);
    EXPECT_EQ(notOlive.right, -1) << "first non-olive pixel at " << notOlive.left << "," << notOlive.top;
}

TEST_F(WorldDrawingTest, TextGoesWhereItsAlignmentSays)
{
    // An opaque brush fills the text box, so the box is what is measured.
    image->SetBrushColor(clYellow);
    image->SetBrushStyle(TBrushStyle::Solid);
    image->SetFontColor(clBlack);
    const std::string text = "AB";
    // Measured with the current font before drawing, so the expected boxes can be computed from
    // them.
    const int w = image->canvas().textWidth(text);
    const int h = image->canvas().textHeight(text);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);

    // Alignment magnitude is a gap in pixels. Positive hAlign puts the text to the right of the
    // point, negative to its left. Negative vAlign puts it below, positive above. 0 centres it,
    // using integer halves of w and h.
    const struct {
        int8_t hAlign, vAlign;
        int left, top; // at the pixel (100, 50)
    } cases[] = {
        {0, 0, 100 - w / 2, 50 - h / 2},
        {3, -3, 103, 53},
        {-3, 3, 100 - w - 3, 50 - h - 3},
        {7, 0, 107, 50 - h / 2},
        {0, -1, 100 - w / 2, 51},
    };
    for (const auto& c : cases) {
        image->Clear(clWhite);
        // World (0, 0) is pixel (100, 50) under the default map.
        image->TextOutW(c.hAlign, c.vAlign, 0, 0, text);
        const Bounds b = inkBounds(image->canvas(), clWhite);
        EXPECT_EQ(b.left, c.left) << int(c.hAlign) << "," << int(c.vAlign);
        EXPECT_EQ(b.top, c.top) << int(c.hAlign) << "," << int(c.vAlign);
        // The opaque box covers exactly textWidth by textHeight pixels.
        EXPECT_EQ(b.right - b.left + 1, w);
        EXPECT_EQ(b.bottom - b.top + 1, h);
    }
}

TEST_F(WorldDrawingTest, TextPositionOverflowRaises)
{
    // The text's pixel x is INT32_MAX, so the 5-pixel gap to its left edge overflows.
    image->SetOrigin(INT32_MAX, 0);
    EXPECT_THROW(image->TextOutW(5, -3, 0, 0, "A"), EIntOverflow);
    image->SetOrigin(0, INT32_MIN);
    // Placing the text above pixel y INT32_MIN subtracts its height plus 3, which goes below the
    // 32-bit range.
    EXPECT_THROW(image->TextOutW(3, 3, 0, 0, "A"), EIntOverflow);
}
