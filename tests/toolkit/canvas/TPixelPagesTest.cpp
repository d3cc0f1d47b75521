// The pages of a picture's memory on their own, over memory mapped for the
// test: taking a page fills it with the background, a Clear gives back the
// pages never shown and fills those shown, and the page bounds the drawing
// code walks by are where the system's pages are.
#include "toolkit/canvas/TMappedPixels.h"
#include "toolkit/canvas/TPixelPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

using toolkit::TMappedPixels;
using toolkit::TPixelPages;

namespace {

constexpr uint32_t kUntouched = 0xDEADBEEFu;
constexpr uint32_t kBackground = 0xFF112233u;
constexpr int kHeight = 6;

qsizetype systemPage()
{
    return sysconf(_SC_PAGESIZE);
}

// A picture's layout in the system's pages, and memory laid out so.
struct Layout {
    const char* name;
    int width;
    qsizetype stride;
};

// Rows padded to two whole pages, and rows of a page and a quarter, not
// padded, so that pages hold the ends of two rows.
std::vector<Layout> layouts()
{
    const qsizetype page = systemPage();
    return {{"padded rows", int(page / 2 - 50), page * 2},
            {"rows across pages", int(page / 4 + page / 16), (page / 4 + page / 16) * 4}};
}

struct Memory {
    explicit Memory(const Layout& layout) : layout(layout)
    {
        EXPECT_TRUE(pixels.allocate(size_t(layout.stride / 4) * kHeight));
        std::fill_n(pixels.data(), size_t(layout.stride / 4) * kHeight, kUntouched);
        pages.reset(layout.width, kHeight, layout.stride, std::countr_zero(size_t(systemPage())), kBackground);
    }
    uchar* bits() const { return reinterpret_cast<uchar*>(pixels.data()); }
    uint32_t& at(int x, int y) const { return pixels.data()[y * layout.stride / 4 + x]; }
    size_t pageOf(int x, int y) const { return size_t((y * layout.stride + x * 4) / systemPage()); }
    size_t pageCount() const { return size_t((layout.stride * kHeight + systemPage() - 1) / systemPage()); }
    // Every word of page p, the rows' padding too.
    bool pageIs(size_t p, uint32_t value) const
    {
        const size_t words = size_t(systemPage() / 4);
        const size_t end = std::min(size_t(layout.stride / 4) * kHeight, (p + 1) * words);
        for (size_t i = p * words; i < end; ++i)
            if (pixels.data()[i] != value)
                return false;
        return true;
    }

    // The pages that the pixels of `box` on the picture lie in, one by one.
    std::set<size_t> pagesOf(const QRect& box) const
    {
        std::set<size_t> pages;
        const QRect on = box & QRect(0, 0, layout.width, kHeight);
        for (int y = on.top(); y <= on.bottom(); ++y)
            for (int x = on.left(); x <= on.right(); ++x)
                pages.insert(pageOf(x, y));
        return pages;
    }

    Layout layout;
    TMappedPixels pixels;
    TPixelPages pages;
};

TEST(PixelPages, HoldsJustThePagesABoxTouchesFilledWithTheBackground)
{
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        Memory m(layout);
        ASSERT_TRUE(m.pages.paged());
        EXPECT_EQ(m.pages.held(), 0u);
        EXPECT_FALSE(m.pages.allHeld());

        const int w = layout.width;
        // A box across page bounds, a row's last pixel, and a box mostly off
        // the picture, which is held only where it is on it.
        const QRect boxes[] = {QRect(w / 3, 1, w / 2, 2), QRect(w - 1, 4, 1, 1), QRect(-50, 5, 60, 40)};
        std::set<size_t> touched;
        for (const QRect& box : boxes) {
            m.pages.hold(m.bits(), box);
            touched.merge(m.pagesOf(box));
        }
        m.pages.holdRow(m.bits(), 0, 0, 1);
        touched.insert(0);

        EXPECT_EQ(m.pages.held(), touched.size());
        for (size_t p = 0; p < m.pageCount(); ++p)
            EXPECT_TRUE(m.pageIs(p, touched.count(p) != 0 ? kBackground : kUntouched)) << "page " << p;
        for (int y = 0; y < kHeight; ++y) {
            bool runHeld = true; // every pixel of the row so far
            for (int x = 0; x < w; ++x) {
                const bool held = touched.count(m.pageOf(x, y)) != 0;
                runHeld = runHeld && held;
                ASSERT_EQ(m.pages.holds(y, x), held) << x << "," << y;
                ASSERT_EQ(m.pages.holdRun(y, 0, x + 1), runHeld) << x << "," << y;
            }
        }
        m.pages.hold(m.bits(), QRect(0, 0, w, kHeight));
        EXPECT_TRUE(m.pages.allHeld());
        EXPECT_EQ(m.pages.held(), m.pageCount());
    }
}

TEST(PixelPages, PageBoundsAreWhereTheSystemsPagesMeet)
{
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        Memory m(layout);
        const int w = layout.width;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < w; ++x) {
                int end = x + 1;
                while (end < w && m.pageOf(end, y) == m.pageOf(x, y))
                    ++end;
                int start = x;
                while (start > 0 && m.pageOf(start - 1, y) == m.pageOf(x, y))
                    --start;
                ASSERT_EQ(m.pages.pageEnd(y, x, w), end) << x << "," << y;
                ASSERT_EQ(m.pages.pageStart(y, x, 0), start) << x << "," << y;
                ASSERT_EQ(m.pages.pageEnd(y, x, x + 1), x + 1) << "the limit comes first";
                ASSERT_EQ(m.pages.pageStart(y, x, x), x) << "the low bound comes later";
            }
        }
    }
}

TEST(PixelPages, AClearGivesBackWhatWasNeverShownAndFillsWhatWas)
{
    constexpr uint32_t kDrawn = 0xFF00FF00u;
    constexpr uint32_t kCleared = 0xFF804020u;
    for (const Layout& layout : layouts()) {
        const int w = layout.width;
        const struct {
            std::string name;
            QRect shown;
            QRect box; // what the Clear fills of the pages shown
        } cases[] = {
            {"a part shown, cleared all over", QRect(0, 0, w / 3, kHeight), QRect(0, 0, w, kHeight)},
            {"all shown, cleared all over", QRect(0, 0, w, kHeight), QRect(0, 0, w, kHeight)},
            {"all shown, cleared where drawn", QRect(0, 0, w, kHeight), QRect(1, 1, 5, 2)},
            {"nothing shown", QRect(), QRect(0, 0, w, kHeight)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(layout.name) + ", " + c.name);
            Memory m(layout);
            m.pages.hold(m.bits(), QRect(0, 0, w, kHeight));
            m.pages.show(c.shown);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < w; ++x)
                    m.at(x, y) = kDrawn;

            m.pages.clear(m.bits(), kCleared, c.box);
            const std::set<size_t> shown = m.pagesOf(c.shown);
            EXPECT_EQ(m.pages.held(), shown.size()) << "what was shown stays, the rest is given back";
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < w; ++x) {
                    const bool held = shown.count(m.pageOf(x, y)) != 0;
                    ASSERT_EQ(m.pages.holds(y, x), held) << x << "," << y;
                    if (held) {
                        ASSERT_EQ(m.at(x, y), c.box.contains(x, y) ? kCleared : kDrawn) << x << "," << y;
                    }
                }
            }
            // A page given back reads as the Clear's colour when taken again.
            if (shown.count(m.pageOf(w - 1, kHeight - 1)) == 0) {
                m.pages.holdRow(m.bits(), kHeight - 1, w - 1, w);
                EXPECT_EQ(m.at(w - 1, kHeight - 1), kCleared);
            }
        }
    }
}

TEST(PixelPages, ACopyTakesJustTheHeldPages)
{
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        Memory from(layout);
        Memory to(layout);
        std::fill_n(to.pixels.data(), size_t(layout.stride / 4) * kHeight, 0u);
        const QRect box(layout.width / 2, 2, 1, 3);
        from.pages.hold(from.bits(), box);
        from.at(layout.width / 2, 3) = 0xFF0000FFu;
        from.pages.copyHeld(from.bits(), to.bits());
        const std::set<size_t> held = from.pagesOf(box);
        for (size_t p = 0; p < from.pageCount(); ++p)
            EXPECT_EQ(to.pageIs(p, 0u), held.count(p) == 0) << "page " << p;
        EXPECT_EQ(to.at(layout.width / 2, 3), 0xFF0000FFu);
        EXPECT_EQ(to.at(layout.width / 2, 2), kBackground);
    }
}

TEST(PixelPages, PixelsNotInPagesAreAllHeldForGood)
{
    TPixelPages pages;
    pages.reset(100, 10, 400, 0, kBackground);
    EXPECT_FALSE(pages.paged());
    EXPECT_TRUE(pages.allHeld());
    EXPECT_TRUE(pages.holds(9, 99));
    EXPECT_TRUE(pages.holdRun(0, 0, 100));
    EXPECT_EQ(pages.pageEnd(3, 10, 100), 100) << "one run to the limit";
    EXPECT_EQ(pages.pageStart(3, 10, 0), 0);
}

} // namespace
