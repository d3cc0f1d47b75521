// The glyph cache draws the board's texts glyph by glyph from one face
// copied at every size; each must come out exactly as Qt's own text layout
// draws it in the canvas font at that size: the same width, height and
// pixels.
#include "toolkit/canvas/TGlyphCache.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace {

using toolkit::TGlyphCache;

// The glyphs' cover as a picture, the text's top-left corner at (x, y).
std::vector<uint32_t> picture(const TGlyphCache::TGlyphs& g, int x, int y, int w, int h)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFFFFu);
    const toolkit::TPicture::TRows rows{reinterpret_cast<uchar*>(pixels.data()), qsizetype{w} * 4, w, h};
    TGlyphCache::blend(rows, x, y, g, 0xFF000000u);
    return pixels;
}

struct Differences {
    int count = 0;
    std::string first;
};

void compare(TGlyphCache& cache, const std::string& text, int pixelSize, Differences& out)
{
    const TGlyphCache::TGlyphs& drawn = cache.lookup(text, pixelSize);
    const TGlyphCache::TGlyphs laidOut = TGlyphCache::renderLaidOut(QString::fromStdString(text), pixelSize);
    // A picture just large enough for both masks.
    const int left = std::min(drawn.maskLeft, laidOut.maskLeft);
    const int top = std::min(drawn.maskTop, laidOut.maskTop);
    const int w = std::max(drawn.maskLeft + drawn.maskWidth, laidOut.maskLeft + laidOut.maskWidth) - left;
    const int h = std::max(drawn.maskTop + drawn.maskHeight, laidOut.maskTop + laidOut.maskHeight) - top;
    const bool same = drawn.advance == laidOut.advance && drawn.height == laidOut.height
        && picture(drawn, -left, -top, w, h) == picture(laidOut, -left, -top, w, h);
    if (!same && out.count++ == 0)
        out.first = "\"" + text + "\" at " + std::to_string(pixelSize) + " px: width " + std::to_string(drawn.advance)
            + " against " + std::to_string(laidOut.advance) + ", height " + std::to_string(drawn.height)
            + " against " + std::to_string(laidOut.height);
}

} // namespace

TEST(TGlyphCache, BoardTextsMatchTheTextLayoutAtEverySize)
{
    // The peg and every index the boards write, with "%2d"'s leading space.
    std::vector<std::string> texts{"●"};
    for (int i = 0; i < 90; ++i)
        texts.push_back((i < 10 ? " " : "") + std::to_string(i));
    TGlyphCache cache;
    Differences differences;
    // Font sizes in points at 96 dots per inch: every size a board's zoom
    // of 3..40 gives its pegs and a third of it its indices, and beyond.
    for (int points = 1; points <= 48; ++points) {
        const int pixelSize = (points * 96 + 36) / 72;
        for (const std::string& text : texts)
            compare(cache, text, pixelSize, differences);
    }
    for (int points : {64, 100, 160, 255})
        compare(cache, "●", (points * 96 + 36) / 72, differences);
    EXPECT_EQ(differences.count, 0) << "first: " << differences.first;
}

TEST(TGlyphCache, OtherTextsMatchTheTextLayout)
{
    // Kana, kanji, Latin pairs a layout might kern or join, a mark that
    // shaping joins to its letter, characters the face lacks, in and
    // beyond the BMP, which other faces supply.
    const std::string texts[] = {"日本語の案内", "最初に取り除くペグを選んでください", "Wj", "AVATAR", "ffi",
                                 "e\u0301", "a\u0180", "\u2654", "\U0001F600", "ab cd", ""};
    TGlyphCache cache;
    Differences differences;
    for (int pixelSize : {5, 12, 16, 17, 21, 53, 97})
        for (const std::string& text : texts)
            compare(cache, text, pixelSize, differences);
    EXPECT_EQ(differences.count, 0) << "first: " << differences.first;
}

// The blend against its formula, (ink a + background (255 - a) + 127) / 255
// per channel, on a background of every colour and with the text half off
// each edge.
TEST(TGlyphCache, BlendMixesTheInkByTheCover)
{
    TGlyphCache cache;
    const TGlyphCache::TGlyphs& g = cache.lookup("●", 53);
    ASSERT_GT(g.maskWidth, 16);
    const uint32_t ink = 0xFF123456u;
    constexpr int w = 60, h = 60;
    auto background = [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>((x * 97 + y * 131) * 2654435761u >> 8); };
    for (const auto& [x, y] : {std::pair{10, 5}, {-25, 5}, {35, 5}, {10, -30}, {10, 30}, {-21, -27}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        std::vector<uint32_t> pixels(w * h);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                pixels[static_cast<size_t>(py * w + px)] = background(px, py);
        const toolkit::TPicture::TRows rows{reinterpret_cast<uchar*>(pixels.data()), qsizetype{w} * 4, w, h};
        TGlyphCache::blend(rows, x, y, g, ink);
        int mixed = 0;
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                const int mx = px - x - g.maskLeft;
                const int my = py - y - g.maskTop;
                const uint32_t a = mx >= 0 && my >= 0 && mx < g.maskWidth && my < g.maskHeight
                    ? g.coverage[static_cast<size_t>(my * g.maskWidth + mx)]
                    : 0;
                const uint32_t bg = background(px, py);
                uint32_t expected = bg;
                if (a != 0) {
                    expected = 0xFF000000u;
                    for (const int shift : {0, 8, 16})
                        expected |= ((((ink >> shift) & 0xFF) * a + ((bg >> shift) & 0xFF) * (255 - a) + 127) / 255)
                            << shift;
                    mixed += a != 255 ? 1 : 0;
                }
                ASSERT_EQ(pixels[static_cast<size_t>(py * w + px)], expected) << px << "," << py << " cover " << a;
            }
        }
        EXPECT_GT(mixed, 0);
    }
}
