/*
 * Tests TCanvas drawing against pictures written as letter grids: flood fills in border and
 * surface styles, rectangle fills, pen modes, thin and wide lines, text boxes and picture sizing.
 * paint turns a grid into a picture with one solid 1×1 fillRect per pixel, and snapshot reads
 * every pixel back through letterOf, so each comparison checks both the picture's size and its
 * colours. createPicture must come before any drawing. Brush and pen settings outlive
 * createPicture, so each test sets the state it needs before drawing.
 */
#include "toolkit/canvas/TCanvas.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace toolkit;

namespace {

using Grid = std::vector<std::string>;

// Pictures are written as rows of letters, one per pixel.
constexpr struct {
    char letter;
    TColor color;
} palette[] = {
    {'.', clWhite}, {'#', clBlack}, {'r', clRed}, {'g', clLime}, {'b', clBlue}, {'y', clYellow},
};

// Unknown letters record a non-fatal gtest failure and fall back to white, so painting finishes
// and the test keeps running.
TColor colorOf(char letter)
{
    for (const auto& p : palette) {
        if (p.letter == letter)
            return p.color;
    }
    ADD_FAILURE() << "no colour for " << letter;
    return clWhite;
}

char letterOf(TColor color)
{
    for (const auto& p : palette) {
        if (p.color == color)
            return p.letter;
    }
    // Colours outside the palette read back as '?', so a grid comparison fails and shows where the
    // unexpected colour is.
    return '?';
}

void paint(TCanvas& canvas, const Grid& rows)
{
    // Width comes from the first row, so rows must be non-empty and of equal length.
    canvas.createPicture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // Solid, so that each 1×1 fillRect covers its pixel whatever brush style was set earlier.
    canvas.setBrushStyle(TBrushStyle::Solid);
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            canvas.setBrushColor(colorOf(rows[y][x]));
            canvas.fillRect(QRect(static_cast<int>(x), static_cast<int>(y), 1, 1));
        }
    }
}

Grid snapshot(const TCanvas& canvas)
{
    Grid rows;
    // Row and column counts come from the picture, so the grid has exactly the picture's shape.
    for (int y = 0; y < canvas.picture().height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.picture().width(); ++x)
            row += letterOf(canvas.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

// A frame with an island (its inside at (4,3) and (5,3)), a closed chamber
// at the bottom left, one blue pixel and a red wall that cuts off the
// right-hand column.
const Grid fixture = {
    "############",
    "#........r.#",
    "#..####.br.#",
    "#..#..#..r.#",
    "#..####..r.#",
    "#........r.#",
    "#######..r.#",
    "#.....#..r.#",
    "#.....#..r.#",
    "############",
};

} // namespace

TEST(TCanvas, FloodFills)
{
    // color is the colour that stops a Border fill, or the colour a Surface fill spreads over. The
    // seed is (x, y), and brush and brushColor are applied after painting.
    struct Case {
        const char* name;
        int x;
        int y;
        TColor color;
        TFillStyle style;
        TBrushStyle brush;
        TColor brushColor;
        // In the third case, row 1 has g at x=1 (x−y=0), x=6 (x+y=7) and x=9 (x−y=8). Other pixels
        // of the filled region keep their colour, including the blue pixel and the red wall.
        Grid expected;
    };
    // Hatch lines: (x - y) mod 8 = 0 and (x + y) mod 8 = 7.
    const Case cases[] = {
        {"border, solid: crosses the blue pixel and the red wall",
         1, 1, clBlack, TFillStyle::Border, TBrushStyle::Solid, clRed,
         {"############",
          "#rrrrrrrrrr#",
          "#rr####rrrr#",
          "#rr#..#rrrr#",
          "#rr####rrrr#",
          "#rrrrrrrrrr#",
          "#######rrrr#",
          "#.....#rrrr#",
          "#.....#rrrr#",
          "############"}},
        {"surface, solid: only the white pixels connected to the seed",
         1, 1, clWhite, TFillStyle::Surface, TBrushStyle::Solid, clRed,
         {"############",
          "#rrrrrrrrr.#",
          "#rr####rbr.#",
          "#rr#..#rrr.#",
          "#rr####rrr.#",
          "#rrrrrrrrr.#",
          "#######rrr.#",
          "#.....#rrr.#",
          "#.....#rrr.#",
          "############"}},
        {"border, hatched: the hatch over the whole region, the rest kept",
         1, 1, clBlack, TFillStyle::Border, TBrushStyle::DiagCross, clLime,
         {"############",
          "#g....g..g.#",
          "#.g####.brg#",
          "#..#..#..r.#",
          "#..####..r.#",
          "#.g..g...rg#",
          "#######..g.#",
          "#.....#ggr.#",
          "#.....#ggr.#",
          "############"}},
        {"surface, hatched",
         1, 1, clWhite, TFillStyle::Surface, TBrushStyle::DiagCross, clLime,
         {"############",
          "#g....g..r.#",
          "#.g####.br.#",
          "#..#..#..r.#",
          "#..####..r.#",
          "#.g..g...r.#",
          "#######..r.#",
          "#.....#ggr.#",
          "#.....#ggr.#",
          "############"}},
        {"border, brush colour = border colour",
         2, 7, clBlack, TFillStyle::Border, TBrushStyle::Solid, clBlack,
         {"############",
          "#........r.#",
          "#..####.br.#",
          "#..#..#..r.#",
          "#..####..r.#",
          "#........r.#",
          "#######..r.#",
          "#######..r.#",
          "#######..r.#",
          "############"}},
        {"border, hatched with the border colour", 4, 3, clBlack, TFillStyle::Border, TBrushStyle::DiagCross, clBlack,
         {"############",
          "#........r.#",
          "#..####.br.#",
          "#..##.#..r.#",
          "#..####..r.#",
          "#........r.#",
          "#######..r.#",
          "#.....#..r.#",
          "#.....#..r.#",
          "############"}},
        {"surface, brush colour = surface colour", 1, 1, clWhite, TFillStyle::Surface, TBrushStyle::Solid, clWhite,
         fixture},
        {"border, seed on the border", 0, 0, clBlack, TFillStyle::Border, TBrushStyle::Solid, clRed, fixture},
        {"surface, seed of another colour", 8, 2, clWhite, TFillStyle::Surface, TBrushStyle::Solid, clRed, fixture},
        {"seed left of the picture", -1, 3, clBlack, TFillStyle::Border, TBrushStyle::Solid, clRed, fixture},
        {"seed below the picture", 3, 10, clBlack, TFillStyle::Border, TBrushStyle::Solid, clRed, fixture},
        {"clear brush", 1, 1, clBlack, TFillStyle::Border, TBrushStyle::Clear, clRed, fixture},
    };
    for (const auto& c : cases) {
        TCanvas canvas;
        // Each case starts from a fresh canvas painted from the fixture, so no case sees another's
        // fill.
        paint(canvas, fixture);
        // Set after paint, because paint leaves the brush solid and black, the colour of the last
        // pixel it painted.
        canvas.setBrushStyle(c.brush);
        canvas.setBrushColor(c.brushColor);
        canvas.floodFill(c.x, c.y, c.color, c.style);
        // The case name is streamed so that a failing case can be identified.
        EXPECT_EQ(snapshot(canvas), c.expected) << c.name;
    }
}

TEST(TCanvas, FloodFillOfAHugeRegion)
{
    TCanvas canvas;
    // 16,000,000 pixels, all white, with the fill seeded in the left half.
    canvas.createPicture(4000, 4000);
    canvas.setBrushColor(clRed);
    // A wall with one gap makes the fill turn back around it.
    canvas.setPenColor(clBlack);
    canvas.moveTo(2000, 0);
    // lineTo leaves out its end pixel, so (2000,3999) stays white as the wall's only gap.
    canvas.lineTo(2000, 3999);
    canvas.floodFill(10, 10, clBlack, TFillStyle::Border);
    // The four corners, the pixels on each side of the wall, and the gap itself must all turn red,
    // so the fill reached the right half only through the gap.
    for (const QPoint p : {QPoint(0, 0), QPoint(3999, 0), QPoint(0, 3999), QPoint(3999, 3999), QPoint(1999, 2000),
                           QPoint(2001, 2000), QPoint(2000, 3999)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), clRed) << p.x() << "," << p.y();
    // The last drawn wall pixel stays black.
    EXPECT_EQ(canvas.pixel(2000, 3998), clBlack);
}

TEST(TCanvas, FillRectWithEachBrush)
{
    TCanvas canvas;
    canvas.createPicture(8, 8);
    canvas.setBrushColor(clRed);
    canvas.setBrushStyle(TBrushStyle::DiagCross);
    canvas.fillRect(canvas.clipRect());
    // Example of the hatch rule: row 0 has r at x=0 (x−y=0) and x=7 (x+y=7).
    EXPECT_EQ(snapshot(canvas), (Grid{
                                    "r......r",
                                    ".r....r.",
                                    "..r..r..",
                                    "...rr...",
                                    "...rr...",
                                    "..r..r..",
                                    ".r....r.",
                                    "r......r",
                                }));

    // Makes a fresh white 6×4 picture; the brush colour is still red.
    canvas.createPicture(6, 4);
    canvas.setBrushStyle(TBrushStyle::Solid);
    // Covers x 2..4 and y 1..2.
    canvas.fillRect(QRect(2, 1, 3, 2));
    canvas.setBrushColor(clLime);
    // Covers x −3..0 and y −3..1, so only (0,0) and (0,1) land on the picture.
    canvas.fillRect(QRect(-3, -3, 4, 5)); // clipped at the top left
    canvas.setBrushStyle(TBrushStyle::Clear);
    // A clear brush changes nothing.
    canvas.fillRect(canvas.clipRect());
    EXPECT_EQ(snapshot(canvas), (Grid{
                                    "g.....",
                                    "g.rrr.",
                                    "..rrr.",
                                    "......",
                                }));
    // The picture holds QRgb values, red in the high byte.
    EXPECT_EQ(canvas.picture().pixel(2, 1), qRgb(255, 0, 0));
}

TEST(TCanvas, PenModesOnOnePixel)
{
    constexpr TColor picture = 0x336699;
    constexpr TColor pen = 0x0F0FF0;
    struct Case {
        TPenMode mode;
        TColor expected;
    };
    // XOR: 33^0F=3C, 66^0F=69, 99^F0=69. Not ignores the pen and inverts the picture:
    // ~336699=CC9966. Merge is OR: 3F 6F F9. Mask is AND: 03 06 90.
    constexpr Case cases[] = {
        {TPenMode::Copy, 0x0F0FF0}, {TPenMode::Xor, 0x3C6969},   {TPenMode::Not, 0xCC9966},
        {TPenMode::Merge, 0x3F6FF9}, {TPenMode::Mask, 0x030690},
    };
    for (const auto& c : cases) {
        TCanvas canvas;
        canvas.createPicture(4, 3);
        canvas.setBrushColor(picture);
        canvas.fillRect(canvas.clipRect());
        canvas.setPenColor(pen);
        canvas.setPenMode(c.mode);
        canvas.moveTo(1, 1);
        // A one-step line draws only (1,1), because the end pixel is left out, and the pen
        // position moves to the end.
        canvas.lineTo(2, 1);
        EXPECT_EQ(canvas.pixel(1, 1), c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(canvas.pixel(2, 1), picture) << "end pixel excluded";
        EXPECT_EQ(canvas.penPos(), QPoint(2, 1));
    }
}

TEST(TCanvas, Lines)
{
    TCanvas canvas;
    canvas.createPicture(9, 5);
    canvas.setPenColor(clBlack);
    canvas.moveTo(1, 1);
    // Draws (1,1), (2,1), (3,2), (4,2) and (5,3); (6,3) is the end pixel and is left out.
    canvas.lineTo(6, 3);
    canvas.moveTo(8, 4);
    // Draws y=4 down to y=1; (8,0) is left out.
    canvas.lineTo(8, 0);
    canvas.moveTo(-20, 4); // runs in from far outside
    // Clipped to x 0..2, with x=3 left out as the end pixel.
    canvas.lineTo(3, 4);
    EXPECT_EQ(snapshot(canvas), (Grid{
                                    ".........",
                                    ".##.....#",
                                    "...##...#",
                                    ".....#..#",
                                    "###.....#",
                                }));

    // A wide XOR line covers each pixel once, round ends included.
    canvas.createPicture(11, 7);
    // White XOR white gives black, and a pixel covered twice would return to white. So the solid
    // block at x 1..9, y 2..4 shows single coverage, with round ends reaching one pixel past each
    // endpoint.
    canvas.setPenColor(clWhite);
    canvas.setPenMode(TPenMode::Xor);
    canvas.setPenWidth(3);
    canvas.moveTo(2, 3);
    canvas.lineTo(8, 3);
    EXPECT_EQ(snapshot(canvas), (Grid{
                                    "...........",
                                    "...........",
                                    ".#########.",
                                    ".#########.",
                                    ".#########.",
                                    "...........",
                                    "...........",
                                }));
}

TEST(TCanvas, WideFrameHoldsABorderFill)
{
    TCanvas canvas;
    canvas.createPicture(20, 16);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(3);
    canvas.moveTo(3, 3);
    canvas.lineTo(3, 11);
    canvas.lineTo(15, 11);
    canvas.lineTo(15, 3);
    // The frame covers x 2..16 and y 2..12, leaving a hole at x 5..13, y 5..9. Any gap at a join
    // would let the fill leak outside.
    canvas.lineTo(3, 3);
    canvas.setBrushColor(clRed);
    canvas.floodFill(9, 7, clBlack, TFillStyle::Border);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool outside = x < 2 || x > 16 || y < 2 || y > 12;
            const bool inside = x >= 5 && x <= 13 && y >= 5 && y <= 9;
            const TColor expected = outside ? clWhite : inside ? clRed : clBlack;
            // ASSERT stops at the first mismatch rather than reporting up to 320 of them.
            ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(TCanvas, TextAtTwelvePoints)
{
    TCanvas canvas;
    // The 16 px size below depends on 96 dots per inch, so the test stops here if that is not the
    // case.
    ASSERT_EQ(canvas.dotsPerInch(), 96);
    canvas.setFontSize(12);
    const QFontInfo info(canvas.font());
    EXPECT_EQ(info.pixelSize(), 16); // 12 * 96 / 72
    EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
    const std::string dot = "●";
    const int w = canvas.textWidth(dot);
    const int h = canvas.textHeight(dot);
    EXPECT_GT(w, 0);
    EXPECT_GE(h, 16);
    EXPECT_EQ(canvas.textWidth(""), 0);
    // An empty string has zero width, and widths grow with the number of characters.
    EXPECT_LT(canvas.textWidth("1"), canvas.textWidth("13"));

    // Clear brush: only the glyph is drawn; its middle is in the font colour.
    canvas.createPicture(40, 30);
    canvas.setFontColor(clBlue);
    canvas.setBrushStyle(TBrushStyle::Clear);
    canvas.textOut(5, 4, dot);
    // The glyph's middle is painted, but the text box's corners lie outside the round glyph and
    // stay white.
    EXPECT_EQ(canvas.pixel(5 + w / 2, 4 + h / 2), clBlue);
    for (const QPoint p : {QPoint(5, 4), QPoint(5 + w - 1, 4), QPoint(5, 4 + h - 1), QPoint(5 + w - 1, 4 + h - 1)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), clWhite) << p.x() << "," << p.y();

    // A solid brush fills the text box first, and only the box.
    canvas.createPicture(40, 30);
    canvas.setBrushStyle(TBrushStyle::Solid);
    canvas.setBrushColor(clYellow);
    // The yellow box is exactly [5, 5+w) × [4, 4+h): the pixels just right of it, below it and
    // above-left of it stay white, and the glyph is still drawn blue on top.
    canvas.textOut(5, 4, dot);
    EXPECT_EQ(canvas.pixel(5, 4), clYellow);
    EXPECT_EQ(canvas.pixel(5 + w - 1, 4 + h - 1), clYellow);
    EXPECT_EQ(canvas.pixel(5 + w, 4), clWhite);
    EXPECT_EQ(canvas.pixel(5, 4 + h), clWhite);
    EXPECT_EQ(canvas.pixel(4, 3), clWhite);
    EXPECT_EQ(canvas.pixel(5 + w / 2, 4 + h / 2), clBlue);

    // Partly off the picture: the visible part is drawn.
    canvas.textOut(-w / 2, -h / 2, dot);
    EXPECT_EQ(canvas.pixel(0, 0), clBlue);
}

TEST(TCanvas, TextAtSizeZeroDrawsNothing)
{
    TCanvas canvas;
    canvas.createPicture(20, 20);
    canvas.setFontSize(0);
    canvas.setBrushColor(clRed);
    // With a zero-size text box, neither the red box nor the glyph reaches any pixel.
    canvas.textOut(0, 0, "●");
    EXPECT_EQ(canvas.textWidth("●"), 0);
    EXPECT_EQ(canvas.textHeight("●"), 0);
    EXPECT_EQ(canvas.pixel(0, 0), clWhite);
}

TEST(TCanvas, PictureSizeAndPixels)
{
    TCanvas canvas;
    EXPECT_FALSE(canvas.hasPicture());
    // Without a picture, pixel reports clInvalid.
    EXPECT_EQ(canvas.pixel(0, 0), clInvalid);
    canvas.createPicture(5, 4);
    EXPECT_EQ(canvas.clipRect(), QRect(0, 0, 5, 4));
    canvas.setBrushColor(clRed);
    canvas.fillRect(QRect(4, 3, 1, 1));
    // One step past each edge reads clInvalid.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(5, 0), QPoint(0, 4)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), clInvalid);

    // Each dimension becomes the larger of old and requested: width stays 5, height becomes 6. Old
    // pixels are kept and the new rows are white.
    canvas.growPicture(3, 6); // wider kept, taller grown
    EXPECT_EQ(canvas.clipRect(), QRect(0, 0, 5, 6));
    EXPECT_EQ(canvas.pixel(4, 3), clRed);
    EXPECT_EQ(canvas.pixel(4, 5), clWhite);
    // A smaller request leaves the picture unchanged.
    canvas.growPicture(2, 2);
    EXPECT_EQ(canvas.clipRect(), QRect(0, 0, 5, 6));

    // createPicture can shrink the picture and resets it to white, unlike growPicture.
    canvas.createPicture(2, 2);
    EXPECT_EQ(canvas.clipRect(), QRect(0, 0, 2, 2));
    EXPECT_EQ(canvas.pixel(1, 1), clWhite);
}
