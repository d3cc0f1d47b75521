// The canvas's fast paths against plain reference drawing: flood fills on
// pictures full of walls, pockets and brush-coloured pixels, text cut off at
// the right and bottom edges, and an upright wide line.
#include "ReferenceFill.h"
#include "toolkit/canvas/TCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

using namespace toolkit;

namespace {

constexpr std::array<TColor, 4> colours = {clWhite, clBlack, clRed, clLime};

std::vector<TColor> pixelsOf(const TCanvas& canvas)
{
    std::vector<TColor> pixels;
    for (int y = 0; y < canvas.picture().height(); ++y)
        for (int x = 0; x < canvas.picture().width(); ++x)
            pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

// A picture of random blocks, so regions have walls, pockets, holes and
// runs that turn back on themselves.
void paintBlocks(TCanvas& canvas, int width, int height, std::mt19937& rng)
{
    canvas.createPicture(width, height);
    canvas.setBrushStyle(TBrushStyle::Solid);
    for (int i = 0; i < 40; ++i) {
        canvas.setBrushColor(colours[rng() % colours.size()]);
        const int x = static_cast<int>(rng() % static_cast<unsigned>(width));
        const int y = static_cast<int>(rng() % static_cast<unsigned>(height));
        const bool wide = (rng() & 1) != 0;
        canvas.fillRect(QRect(x, y, wide ? 1 + static_cast<int>(rng() % 30) : 1,
                              wide ? 1 : 1 + static_cast<int>(rng() % 30)));
    }
}

void floodFillsMatchTheReferenceFill()
{
    std::mt19937 rng(2024);
    // Widths on both sides of the scans' steps of 8, 16, 32 and 64 pixels.
    for (const auto& [w, h] : {std::pair{7, 5}, {40, 30}, {71, 9}, {97, 61}, {130, 20}}) {
        for (int picture = 0; picture < 6; ++picture) {
            TCanvas canvas;
            paintBlocks(canvas, w, h, rng);
            const std::vector<TColor> before = pixelsOf(canvas);
            for (const TFillStyle style : {TFillStyle::Border, TFillStyle::Surface}) {
                for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::DiagCross}) {
                    // Every brush colour, the border or surface colour among them.
                    for (const TColor brushColor : colours) {
                        const int sx = static_cast<int>(rng() % static_cast<unsigned>(w));
                        const int sy = static_cast<int>(rng() % static_cast<unsigned>(h));
                        const TColor color =
                            style == TFillStyle::Surface ? before[static_cast<size_t>(sy * w + sx)] : clBlack;
                        TCanvas fill;
                        fill.createPicture(w, h);
                        fill.setBrushStyle(TBrushStyle::Solid);
                        for (int y = 0; y < h; ++y)
                            for (int x = 0; x < w; ++x) {
                                fill.setBrushColor(before[static_cast<size_t>(y * w + x)]);
                                fill.fillRect(QRect(x, y, 1, 1));
                            }
                        fill.setBrushStyle(brush);
                        fill.setBrushColor(brushColor);
                        fill.floodFill(sx, sy, color, style);
                        ASSERT_EQ(pixelsOf(fill), referenceFill(before, w, h, sx, sy, color, style, brush, brushColor))
                            << w << "x" << h << " picture " << picture << " seed " << sx << "," << sy << " style "
                            << static_cast<int>(style) << " brush " << static_cast<int>(brush) << " colour "
                            << brushColor;
                        // A second fill on the same canvas finds its bookkeeping clean.
                        fill.setBrushStyle(TBrushStyle::Solid);
                        fill.setBrushColor(clLime);
                        std::vector<TColor> again = pixelsOf(fill);
                        fill.floodFill(0, 0, clBlack, TFillStyle::Border);
                        again = referenceFill(again, w, h, 0, 0, clBlack, TFillStyle::Border, TBrushStyle::Solid,
                                              clLime);
                        ASSERT_EQ(pixelsOf(fill), again);
                    }
                }
            }
        }
    }
}

} // namespace

TEST(TCanvasFastPaths, FloodFillsMatchTheReferenceFill)
{
    floodFillsMatchTheReferenceFill();
}

TEST(TCanvasFastPaths, TextCutOffAtTheRightAndBottomEdges)
{
    // The same text drawn whole on a large picture and cut off on a small
    // one: the pixels they share are the same.
    constexpr int size = 40;
    for (const char* text : {"●", "13"}) {
        TCanvas whole;
        whole.createPicture(size * 3, size * 3);
        whole.setFontSize(30);
        whole.setFontColor(clBlue);
        whole.setBrushStyle(TBrushStyle::Clear);
        const int x = size - whole.textWidth(text) / 2;
        const int y = size - whole.textHeight(text) / 2;
        whole.textOut(x, y, text);

        TCanvas cut;
        cut.createPicture(size, size);
        cut.setFontSize(30);
        cut.setFontColor(clBlue);
        cut.setBrushStyle(TBrushStyle::Clear);
        cut.textOut(x, y, text);
        int inked = 0;
        for (int py = 0; py < size; ++py) {
            for (int px = 0; px < size; ++px) {
                ASSERT_EQ(cut.pixel(px, py), whole.pixel(px, py)) << text << " " << px << "," << py;
                inked += cut.pixel(px, py) != clWhite ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 0) << text;
    }
}

TEST(TCanvasFastPaths, UprightWideXorLineCoversEachPixelOnce)
{
    TCanvas canvas;
    canvas.createPicture(7, 9);
    canvas.setPenColor(clWhite);
    canvas.setPenMode(TPenMode::Xor);
    canvas.setPenWidth(3);
    canvas.moveTo(3, 6);
    canvas.lineTo(3, 1);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool onLine = x >= 2 && x <= 4 && y >= 0 && y <= 7; // round ends reach one row past
            ASSERT_EQ(canvas.pixel(x, y), onLine ? clBlack : clWhite) << x << "," << y;
        }
    }
}

// A framed box with a wall hanging from the top or standing on the bottom:
// columns of equal runs that stop short, walked downwards and upwards.
TEST(TCanvasFastPaths, ColumnsOfRunsThatStopShortAtAWall)
{
    constexpr int w = 40, h = 30;
    const struct {
        QRect wall;
        QPoint seed;
    } cases[] = {
        {{20, 1, 1, 15}, {5, 2}},   // hanging wall, seed above its end
        {{20, 1, 1, 15}, {30, 27}}, // hanging wall, seed below it
        {{20, 14, 1, 15}, {5, 27}}, // standing wall, seed beside its foot
        {{20, 14, 1, 15}, {30, 2}}, // standing wall, seed above it
        {{5, 10, 30, 1}, {20, 5}},  // a shelf, seed above it
    };
    for (const auto& c : cases) {
        for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::DiagCross}) {
            SCOPED_TRACE(testing::Message() << c.seed.x() << "," << c.seed.y() << " brush " << static_cast<int>(brush));
            TCanvas canvas;
            canvas.createPicture(w, h);
            canvas.setBrushColor(clBlack);
            for (const QRect& r : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h), c.wall})
                canvas.fillRect(r);
            const std::vector<TColor> before = pixelsOf(canvas);
            canvas.setBrushStyle(brush);
            canvas.setBrushColor(clRed);
            canvas.floodFill(c.seed.x(), c.seed.y(), clBlack, TFillStyle::Border);
            EXPECT_EQ(pixelsOf(canvas),
                      referenceFill(before, w, h, c.seed.x(), c.seed.y(), clBlack, TFillStyle::Border, brush, clRed));
        }
    }
}

// Regions that are one rectangle, and ones that are nearly so: a gap in the
// frame, a speck inside, a frame that steps in. A fill that took a
// rectangle apart from other regions would get these wrong.
TEST(TCanvasFastPaths, RectanglesAndNearRectangles)
{
    constexpr int w = 40, h = 30;
    const QRect frame(4, 3, 30, 22); // inside: x 5 to 32, y 4 to 23
    const struct {
        const char* name;
        bool framed;
        std::vector<std::pair<QRect, TColor>> marks;
        QPoint seed;
    } cases[] = {
        {"framed box", true, {}, {10, 10}},
        {"framed box, seed in a corner", true, {}, {32, 23}},
        {"whole picture", false, {}, {20, 15}},
        {"against the top left edges", false, {{QRect(25, 0, 1, 20), clBlack}, {QRect(0, 20, 26, 1), clBlack}}, {3, 3}},
        {"gap in the bottom side", true, {{QRect(20, 24, 1, 1), clWhite}}, {10, 10}},
        {"gap in the top side", true, {{QRect(5, 3, 1, 1), clWhite}}, {10, 20}},
        {"gap in the left side", true, {{QRect(4, 15, 1, 1), clWhite}}, {10, 10}},
        {"gap in the right side", true, {{QRect(33, 4, 1, 1), clWhite}}, {10, 10}},
        {"black speck in the middle", true, {{QRect(18, 12, 1, 1), clBlack}}, {10, 5}},
        {"red speck in the middle", true, {{QRect(18, 12, 1, 1), clRed}}, {10, 5}},
        {"speck in the first row's first column", true, {{QRect(5, 4, 1, 1), clBlack}}, {10, 10}},
        {"speck in the last row's last column", true, {{QRect(32, 23, 1, 1), clRed}}, {10, 10}},
        {"frame steps in", true, {{QRect(25, 15, 8, 9), clBlack}}, {10, 5}},
    };
    for (const TFillStyle style : {TFillStyle::Border, TFillStyle::Surface}) {
        for (const auto& c : cases) {
            for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::DiagCross}) {
                SCOPED_TRACE(testing::Message() << c.name << ", style " << static_cast<int>(style) << ", brush "
                                                << static_cast<int>(brush));
                TCanvas canvas;
                canvas.createPicture(w, h);
                canvas.setBrushColor(clBlack);
                if (c.framed)
                    for (const QRect& side : {QRect(frame.left(), frame.top(), frame.width(), 1),
                                              QRect(frame.left(), frame.bottom(), frame.width(), 1),
                                              QRect(frame.left(), frame.top(), 1, frame.height()),
                                              QRect(frame.right(), frame.top(), 1, frame.height())})
                        canvas.fillRect(side);
                for (const auto& [area, colour] : c.marks) {
                    canvas.setBrushColor(colour);
                    canvas.fillRect(area);
                }
                const std::vector<TColor> before = pixelsOf(canvas);
                const TColor key = style == TFillStyle::Border ? clBlack : clWhite;
                canvas.setBrushStyle(brush);
                canvas.setBrushColor(clLime);
                canvas.floodFill(c.seed.x(), c.seed.y(), key, style);
                EXPECT_EQ(pixelsOf(canvas),
                          referenceFill(before, w, h, c.seed.x(), c.seed.y(), key, style, brush, clLime));
            }
        }
    }
}

// Upright and level lines of many pen widths against the pen's definition:
// the disc of pixels whose centres lie within half the width of the line
// point's centre (its pixel's centre for an odd width, its top-left corner
// for an even one), put down at every point of the line. XOR shows that
// each pixel is covered once.
TEST(TCanvasFastPaths, StraightWideLinesAreTheDiscSweptAlongThem)
{
    constexpr int size = 48;
    for (const int pw : {2, 3, 4, 5, 6, 7, 8, 9, 12, 17, 20}) {
        for (const bool upright : {true, false}) {
            SCOPED_TRACE(testing::Message() << "pen " << pw << (upright ? " upright" : " level"));
            const QPoint from = upright ? QPoint(24, 10) : QPoint(10, 24);
            const QPoint to = upright ? QPoint(24, 33) : QPoint(33, 24);
            std::vector<bool> covered(size * size);
            const int lo = -(pw / 2);
            for (int t = 10; t <= 33; ++t) {
                const int px = upright ? from.x() : t;
                const int py = upright ? t : from.y();
                for (int i = 0; i < pw; ++i)
                    for (int j = 0; j < pw; ++j) {
                        const int di = 2 * i + 1 - pw;
                        const int dj = 2 * j + 1 - pw;
                        if (di * di + dj * dj <= pw * pw)
                            covered[static_cast<size_t>((py + lo + i) * size + px + lo + j)] = true;
                    }
            }
            TCanvas canvas;
            canvas.createPicture(size, size);
            canvas.setPenColor(clWhite);
            canvas.setPenMode(TPenMode::Xor);
            canvas.setPenWidth(pw);
            canvas.moveTo(from.x(), from.y());
            canvas.lineTo(to.x(), to.y());
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    ASSERT_EQ(canvas.pixel(x, y), covered[static_cast<size_t>(y * size + x)] ? clBlack : clWhite)
                        << x << "," << y;
        }
    }
}

// A fill seeded again in the rectangle the last fill painted: whatever is
// drawn between the two fills, inside it, on its frame or beside it, the
// second fill must still paint its region exactly, so nothing a fill
// remembers of the last one may outlive a drawing call.
TEST(TCanvasFastPaths, AFillAfterARectangleFillSeesWhatWasDrawnSince)
{
    constexpr int w = 40, h = 30;
    // The frame's inside is x 5 to 32, y 4 to 23.
    const std::pair<const char*, std::function<void(TCanvas&)>> between[] = {
        {"nothing", [](TCanvas&) {}},
        {"a thin line inside", [](TCanvas& c) { c.setPenWidth(1); c.moveTo(10, 10); c.lineTo(20, 15); }},
        {"a thin line on the inside's last column",
         [](TCanvas& c) { c.setPenWidth(1); c.setPenColor(clBlack); c.moveTo(32, 5); c.lineTo(32, 20); }},
        {"a wide line just outside the frame",
         [](TCanvas& c) { c.setPenWidth(3); c.setPenColor(clRed); c.moveTo(2, 2); c.lineTo(2, 27); }},
        {"a wide line over the frame only",
         [](TCanvas& c) { c.setPenWidth(3); c.setPenColor(clBlack); c.moveTo(4, 3); c.lineTo(4, 24); }},
        {"a wide line over the right frame, into the inside",
         [](TCanvas& c) { c.setPenWidth(3); c.setPenColor(clBlack); c.moveTo(33, 3); c.lineTo(33, 24); }},
        {"a gap opened in the frame", [](TCanvas& c) { c.setBrushStyle(TBrushStyle::Solid); c.setBrushColor(clWhite); c.fillRect(QRect(20, 24, 2, 1)); }},
        {"a gap opened in the frame's side", [](TCanvas& c) { c.setBrushStyle(TBrushStyle::Solid); c.setBrushColor(clWhite); c.fillRect(QRect(33, 10, 1, 1)); }},
        {"a black box inside", [](TCanvas& c) { c.setBrushStyle(TBrushStyle::Solid); c.setBrushColor(clBlack); c.fillRect(QRect(8, 8, 3, 3)); }},
        {"a red box inside", [](TCanvas& c) { c.setBrushStyle(TBrushStyle::Solid); c.setBrushColor(clRed); c.fillRect(QRect(8, 8, 3, 3)); }},
        {"text inside",
         [](TCanvas& c) { c.setBrushStyle(TBrushStyle::Clear); c.setFontColor(clBlack); c.setFontSize(8); c.textOut(12, 8, "44"); }},
        {"a hatch over it",
         [](TCanvas& c) { c.setBrushStyle(TBrushStyle::DiagCross); c.setBrushColor(clBlue); c.floodFill(10, 10, clBlack, TFillStyle::Border); }},
        {"two hatches over it",
         [](TCanvas& c) {
             c.setBrushStyle(TBrushStyle::DiagCross);
             c.setBrushColor(clBlue);
             c.floodFill(10, 10, clBlack, TFillStyle::Border);
             c.setBrushColor(clRed);
             c.floodFill(10, 10, clBlack, TFillStyle::Border);
         }},
        {"a fill outside the frame",
         [](TCanvas& c) { c.setBrushStyle(TBrushStyle::Solid); c.setBrushColor(clRed); c.floodFill(1, 1, clBlack, TFillStyle::Border); }},
        {"the picture grown", [](TCanvas& c) { c.growPicture(w + 1, h); }},
    };
    for (const auto& [name, draw] : between) {
        for (const TFillStyle style : {TFillStyle::Border, TFillStyle::Surface}) {
            for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::DiagCross}) {
                SCOPED_TRACE(testing::Message() << name << ", style " << static_cast<int>(style) << ", brush "
                                                << static_cast<int>(brush));
                TCanvas canvas;
                canvas.createPicture(w, h);
                canvas.setPenColor(clBlack);
                canvas.setPenWidth(1);
                for (const auto& [a, b] : {std::pair{QPoint(4, 3), QPoint(33, 3)}, {QPoint(33, 3), QPoint(33, 24)},
                                           {QPoint(33, 24), QPoint(4, 24)}, {QPoint(4, 24), QPoint(4, 3)}}) {
                    canvas.moveTo(a.x(), a.y());
                    canvas.lineTo(b.x(), b.y());
                }
                canvas.setBrushStyle(TBrushStyle::Solid);
                canvas.setBrushColor(clLime);
                canvas.floodFill(10, 10, clBlack, TFillStyle::Border);
                draw(canvas);
                const int pw = canvas.picture().width();
                const std::vector<TColor> before = pixelsOf(canvas);
                const TColor key = style == TFillStyle::Border ? clBlack : canvas.pixel(20, 20);
                canvas.setBrushStyle(brush);
                canvas.setBrushColor(clYellow);
                canvas.floodFill(20, 20, key, style);
                ASSERT_EQ(pixelsOf(canvas), referenceFill(before, pw, h, 20, 20, key, style, brush, clYellow));
            }
        }
    }
}

// Rectangles of every width from 1 to 40 pixels at every offset from an
// aligned column: a fill that works in blocks of pixels must meet the
// rectangle's ends exactly.
TEST(TCanvasFastPaths, RectangleFillsOfEveryWidthAndOffset)
{
    constexpr int w = 64, h = 8;
    for (int left = 1; left <= 9; ++left) {
        for (int n = 1; n <= 40; ++n) {
            SCOPED_TRACE(testing::Message() << "columns " << left << " to " << left + n - 1);
            TCanvas canvas;
            canvas.createPicture(w, h);
            canvas.setBrushColor(clBlack);
            canvas.fillRect(QRect(left - 1, 1, n + 2, 1));
            canvas.fillRect(QRect(left - 1, 6, n + 2, 1));
            canvas.fillRect(QRect(left - 1, 1, 1, 6));
            canvas.fillRect(QRect(left + n, 1, 1, 6));
            const std::vector<TColor> before = pixelsOf(canvas);
            canvas.setBrushColor(clRed);
            canvas.floodFill(left, 3, clBlack, TFillStyle::Border);
            ASSERT_EQ(pixelsOf(canvas),
                      referenceFill(before, w, h, left, 3, clBlack, TFillStyle::Border, TBrushStyle::Solid, clRed));
        }
    }
}
