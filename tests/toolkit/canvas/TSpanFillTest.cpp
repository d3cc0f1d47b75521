// A flood fill cut short: when the span fill runs out of memory part-way,
// the next fill still paints its whole region.
#include "toolkit/canvas/PixelColor.h"
#include "toolkit/canvas/TSpanFill.h"

#include <gtest/gtest.h>

#include <new>
#include <queue>
#include <random>
#include <utility>
#include <vector>

using namespace toolkit;

namespace {

constexpr int width = 120;
constexpr int height = 90;
const uint32_t white = toRgb32(clWhite);
const uint32_t black = toRgb32(clBlack);
const uint32_t red = toRgb32(clRed);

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

// The border fill as its definition reads: every pixel 4-connected to the
// seed through pixels that are not black, painted red.
std::vector<uint32_t> expectedFill(TPicture& picture, int sx, int sy)
{
    const TPicture::TRows rows = picture.rows();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(rows.row(y)[x]);
    auto at = [&](int x, int y) -> uint32_t& { return pixels[static_cast<size_t>(y * width + x)]; };
    std::queue<std::pair<int, int>> todo;
    at(sx, sy) = red;
    todo.push({sx, sy});
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && at(nx, ny) == white) {
                at(nx, ny) = red;
                todo.push({nx, ny});
            }
        }
    }
    return pixels;
}

std::vector<uint32_t> pixelsOf(TPicture& picture)
{
    const TPicture::TRows rows = picture.rows();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(rows.row(y)[x]);
    return pixels;
}

} // namespace

TEST(TSpanFill, AFillCutShortLeavesTheNextOneACleanStart)
{
    const int sx = width / 2;
    const int sy = height / 2;
    TPicture picture;
    paintSpecks(picture);
    const std::vector<uint32_t> before = pixelsOf(picture);
    const std::vector<uint32_t> expected = expectedFill(picture, sx, sy);
    ASSERT_NE(expected, before);

    // How often a whole fill grows its pending spans, on a fill of its own.
    int growths = 0;
    {
        TSpanFill counting;
        counting.setBeforeGrowth([&] { ++growths; });
        counting.fill(picture.rows(), sx, sy, black, TFillStyle::Border, red, true);
        ASSERT_EQ(pixelsOf(picture), expected);
    }
    ASSERT_GE(growths, 2) << "the region must need more than the first block of spans";

    for (const bool solid : {true, false}) {
        SCOPED_TRACE(solid ? "solid" : "hatched");
        TSpanFill fill;
        // Out of memory at the last growth: the fill stops part-way.
        int left = growths;
        fill.setBeforeGrowth([&] {
            if (--left == 0)
                throw std::bad_alloc();
        });
        paintSpecks(picture);
        EXPECT_THROW(fill.fill(picture.rows(), sx, sy, black, TFillStyle::Border, red, solid), std::bad_alloc);
        const std::vector<uint32_t> cutShort = pixelsOf(picture);
        EXPECT_NE(cutShort, before);
        EXPECT_NE(cutShort, expected);

        // The next fill, on the picture as it was, paints the whole region.
        fill.setBeforeGrowth({});
        paintSpecks(picture);
        fill.fill(picture.rows(), sx, sy, black, TFillStyle::Border, red, true);
        EXPECT_EQ(pixelsOf(picture), expected);
    }
}
