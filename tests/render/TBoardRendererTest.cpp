#include "render/TBoardRenderer.h"

#include "drawing/MyImageU.h"
#include "game/TPegGame.h"
#include "game/RecordingView.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using game::TCellLook;
using game::TCellState;
using namespace toolkit;

namespace {

constexpr TColor kLightRed = 0xC0C0FF;
constexpr TColor kLightBlue = 0xFFC0C0;
constexpr TColor kLightGreen = 0xC0FFC0;

// A surface set up as the main window sets it up: unit 20, world Y down,
// world (0, 0) in the middle of a 400 by 400 picture.
class BoardRendering : public ::testing::Test {
protected:
    BoardRendering()
    {
        parent.resize(400, 400);
        image = new TMyImage(&parent); // owned by parent
        image->SetUnitSize(20);
        image->ScaleAxes(1, -1);
        image->SetOrigin(200, 200);
        view.startPosition = 0;
        game.ButtonStartClick();
    }

    // Pixel of a cell's centre, offset by (dx, dy) pixels.
    TColor at(int cell, int dx = 0, int dy = 0) const
    {
        const int r = cell / 10, c = cell % 10;
        return image->canvas().pixel(200 + 20 * (2 * c - 8) + dx, 200 + 20 * (2 * r - 8) + dy);
    }

    // The colours inside a cell's frame, in its lower-right quarter, away
    // from the peg and the digits.
    std::set<TColor> lowerRightColours(int cell) const
    {
        std::set<TColor> colours;
        for (int dy = 10; dy <= 17; ++dy)
            for (int dx = 10; dx <= 17; ++dx)
                colours.insert(at(cell, dx, dy));
        return colours;
    }

    void redraw() { renderer.RedrawBoard(*image); }

    QWidget parent;
    TMyImage* image = nullptr;
    RecordingView view;
    game::TPegGame game{view};
    render::TColouringOptions options;
    render::TBoardRenderer renderer{game.Board, options};
};

bool isDark(TColor c)
{
    return redOf(c) < 96 && greenOf(c) < 96 && blueOf(c) < 96;
}

TEST_F(BoardRendering, PlainBoardNavyPegsWhiteCellsBlackFramesOliveOutside)
{
    redraw();
    for (const int cell : {13, 44, 75, 31, 37}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(at(cell), clNavy);
        EXPECT_EQ(lowerRightColours(cell), std::set<TColor>{clWhite});
        EXPECT_EQ(at(cell, 20, 0), clBlack) << "right frame";
        EXPECT_EQ(at(cell, 0, -20), clBlack) << "top frame";
    }
    for (const int cell : {0, 11, 12, 18, 76, 88})
        EXPECT_EQ(at(cell), clOlive) << cell;
    EXPECT_EQ(image->canvas().pixel(399, 399), clOlive);
}

TEST_F(BoardRendering, IndexDigitsAreSmallBlackAtTheTopLeft)
{
    redraw();
    // Cell 44's square starts at pixel (180, 180); the digits start 3 px in.
    int top = 1000, bottom = -1, left = 1000, right = -1;
    for (int y = 182; y < 200; ++y)
        for (int x = 182; x < 200; ++x)
            if (isDark(image->canvas().pixel(x, y)) && image->canvas().pixel(x, y) != clNavy) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    ASSERT_GE(bottom, top) << "no digits drawn";
    EXPECT_GE(top, 183);
    EXPECT_GE(left, 183);
    // A third of 12 points is 4 points, 5 pixels at 96 dpi: the digits are
    // no taller than that.
    EXPECT_LE(bottom - top + 1, 5);
    EXPECT_EQ(image->canvas().fontSize(), 12) << "font size is put back";
    EXPECT_EQ(image->canvas().brushStyle(), TBrushStyle::Solid);
}

// The frame is the 3-pixel pen centred on each edge of the square: the
// cell's edge pixel and one either side.
TEST_F(BoardRendering, FramesAreThreePixelsWide)
{
    redraw();
    const TCanvas& c = image->canvas();
    // Cell 44 spans pixels 180..220; it shares its left edge with cell 43 and
    // its top edge with cell 34.
    for (const int y : {190, 210}) {
        EXPECT_EQ(c.pixel(178, y), clWhite) << y;
        for (int x = 179; x <= 181; ++x)
            EXPECT_EQ(c.pixel(x, y), clBlack) << x << ", " << y;
        EXPECT_EQ(c.pixel(182, y), clWhite) << y;
    }
    for (int y = 179; y <= 181; ++y)
        EXPECT_EQ(c.pixel(212, y), clBlack) << y;
    EXPECT_EQ(c.pixel(212, 178), clWhite);
    EXPECT_EQ(c.pixel(212, 182), clWhite);
    // Cell 13's top edge borders the olive outside: pixel row 60.
    EXPECT_EQ(c.pixel(165, 58), clOlive);
    for (int y = 59; y <= 61; ++y)
        EXPECT_EQ(c.pixel(165, y), clBlack) << y;
    EXPECT_EQ(c.pixel(165, 62), clWhite);
}

// Each index is written with "%2d" at a third of the font size, its text box
// 3 pixels right of and 3 pixels below the square's top-left corner: pixel
// for pixel what the canvas writes there on a white cell.
TEST_F(BoardRendering, IndexDigitsSitThreePixelsInFromTheCorner)
{
    for (const int size : {12, 30}) {
        SCOPED_TRACE(size);
        image->SetFontSize(size);
        game.Board[44] = TCellState::csEmpty; // nothing else in the square
        game.Board[57] = TCellState::csEmpty;
        redraw();

        QWidget otherParent;
        otherParent.resize(400, 400);
        TCanvas& reference = (new TMyImage(&otherParent))->canvas();
        reference.setBrushColor(clWhite);
        reference.fillRect(reference.clipRect());
        reference.setBrushStyle(TBrushStyle::Clear);
        reference.setFontColor(clBlack);
        reference.setFontSize(size / 3);
        // Cell 44's corner is pixel (180, 180), cell 57's (300, 220).
        reference.textOut(183, 183, "44");
        reference.textOut(303, 223, "57");
        int dark = 0;
        for (const QPoint corner : {QPoint(180, 180), QPoint(300, 220)})
            for (int y = corner.y() + 2; y < corner.y() + 20; ++y)
                for (int x = corner.x() + 2; x < corner.x() + 38; ++x) {
                    ASSERT_EQ(image->canvas().pixel(x, y), reference.pixel(x, y)) << x << ", " << y;
                    dark += reference.pixel(x, y) != clWhite;
                }
        EXPECT_GT(dark, 10) << "the digits were drawn";
    }
}

TEST_F(BoardRendering, PegParityColours)
{
    options.pegParity = true;
    redraw();
    EXPECT_EQ(at(44), clMaroon);
    EXPECT_EQ(at(45), clGreen);
    EXPECT_EQ(at(54), clNavy);
    EXPECT_EQ(at(55), clPurple);
}

TEST_F(BoardRendering, DownLeftTints)
{
    options.downLeftCells = true;
    redraw();
    EXPECT_EQ(lowerRightColours(13), std::set<TColor>{kLightGreen});
    EXPECT_EQ(lowerRightColours(31), std::set<TColor>{kLightGreen});
    EXPECT_EQ(lowerRightColours(14), std::set<TColor>{kLightRed});
    EXPECT_EQ(lowerRightColours(24), std::set<TColor>{kLightBlue});
}

TEST_F(BoardRendering, DownRightHatches)
{
    options.downRightCells = true;
    redraw();
    EXPECT_EQ(lowerRightColours(13), (std::set<TColor>{clWhite, clLime}));
    EXPECT_EQ(lowerRightColours(24), (std::set<TColor>{clWhite, clLime}));
    EXPECT_EQ(lowerRightColours(14), (std::set<TColor>{clWhite, clRed}));
}

TEST_F(BoardRendering, TintCrossedByPureHatchColour)
{
    options.downLeftCells = true;
    options.downRightCells = true;
    redraw();
    EXPECT_EQ(lowerRightColours(24), (std::set<TColor>{kLightBlue, clLime}));
}

TEST_F(BoardRendering, HighlightAndRedrawAfterThePegLeft)
{
    redraw();
    renderer.DrawCell(*image, 44, TCellLook::Highlighted);
    EXPECT_EQ(at(44), clRed);
    renderer.DrawCell(*image, 44, TCellLook::Normal);
    EXPECT_EQ(at(44), clNavy);

    // Redrawn empty, the cell shows nothing of its peg: white everywhere
    // inside its frame except the digits.
    game.Board[44] = TCellState::csEmpty;
    renderer.DrawCell(*image, 44, TCellLook::Normal);
    for (int dy = -18; dy <= 18; ++dy)
        for (int dx = -18; dx <= 18; ++dx) {
            const bool digitsCorner = dx < 0 && dy < 0;
            const TColor c = at(44, dx, dy);
            if (!digitsCorner) {
                ASSERT_EQ(c, clWhite) << dx << ", " << dy;
            } else {
                ASSERT_FALSE(c == clNavy) << dx << ", " << dy;
            }
        }
}

TEST_F(BoardRendering, ScreenshotWithBothCellColourings)
{
    options.downLeftCells = true;
    options.downRightCells = true;
    redraw();
    // Kept in the build folder for a person to look at.
    EXPECT_TRUE(image->picture().save("board-colourings.png"));
}

} // namespace
