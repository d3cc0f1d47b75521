// A flood fill cut short: when the span fill runs out of memory part-way,
// the next fill still paints its whole region.
#include "ReferenceFill.h"
#include "toolkit/canvas/PixelColor.h"
#include "toolkit/canvas/TSpanFill.h"

#include <gtest/gtest.h>

#include <new>
#include <random>
#include <vector>

using namespace toolkit;

namespace {

constexpr int width = 120;
constexpr int height = 90;
const uint32_t white = toRgb32(clWhite);
const uint32_t black = toRgb32(clBlack);

// White with black specks (the same ones every time): a region of many
// short runs, whose fill keeps many spans pending at once.
void paintSpecks(TPicture& picture)
{
    picture.create(width, height);
    const TPicture::TRows rows = picture.rows();
    std::mt19937 rng(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows.row(y)[x] = rng() % 100 < 30 ? black : white;
    rows.row(height / 2)[width / 2] = white;
}

std::vector<TColor> pixelsOf(const TPicture& picture)
{
    std::vector<TColor> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(picture.pixel(x, y));
    return pixels;
}

} // namespace

TEST(TSpanFill, AFillCutShortLeavesTheNextOneACleanStart)
{
    const int sx = width / 2;
    const int sy = height / 2;
    TPicture picture;
    paintSpecks(picture);
    const std::vector<TColor> before = pixelsOf(picture);

    // How often a whole fill grows its pending spans, on a fill of its own.
    int growths = 0;
    {
        TSpanFill counting;
        counting.setBeforeGrowth([&] { ++growths; });
        counting.fill(picture.rows(), sx, sy, black, TFillStyle::Border, toRgb32(clRed), true);
    }
    ASSERT_GE(growths, 2) << "the region must need more than the first block of spans";

    for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::DiagCross}) {
        SCOPED_TRACE(brush == TBrushStyle::Solid ? "solid" : "hatched");
        const bool solid = brush == TBrushStyle::Solid;
        const std::vector<TColor> expected =
            referenceFill(before, width, height, sx, sy, clBlack, TFillStyle::Border, brush, clRed);
        ASSERT_NE(expected, before);
        TSpanFill fill;
        // Out of memory at the last growth: the fill stops part-way.
        int left = growths;
        fill.setBeforeGrowth([&] {
            if (--left == 0)
                throw std::bad_alloc();
        });
        paintSpecks(picture);
        EXPECT_THROW(fill.fill(picture.rows(), sx, sy, black, TFillStyle::Border, toRgb32(clRed), solid),
                     std::bad_alloc);
        const std::vector<TColor> cutShort = pixelsOf(picture);
        EXPECT_NE(cutShort, before);
        EXPECT_NE(cutShort, expected);

        // The next fill, on the picture as it was, paints the whole region.
        fill.setBeforeGrowth({});
        paintSpecks(picture);
        fill.fill(picture.rows(), sx, sy, black, TFillStyle::Border, toRgb32(clRed), solid);
        EXPECT_EQ(pixelsOf(picture), expected);
    }
}
