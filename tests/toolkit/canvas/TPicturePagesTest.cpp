// A large picture in pages of its own: whether a page is held, given back or
// shown never changes a pixel, what the screen is told of keeps what it
// shows right, and a Clear gives back the pages the screen never showed.
#include "toolkit/canvas/TCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace toolkit;

namespace {

bool systemPagesAre4k()
{
    return sysconf(_SC_PAGESIZE) == 4096;
}

// Every pixel through pixel(), which takes no page.
std::vector<TColor> pixelsOf(const TCanvas& canvas, const QRect& area)
{
    std::vector<TColor> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

std::vector<TColor> pixelsOf(const QImage& image, const QRect& area)
{
    std::vector<TColor> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.push_back(static_cast<TColor>(qRed(image.pixel(x, y)) | qGreen(image.pixel(x, y)) << 8 |
                                                 qBlue(image.pixel(x, y)) << 16));
    return pixels;
}

// The same drawing on three canvases: one whose screen shows all of the
// picture after every step (every page held, never given back, as a plain
// picture), one whose screen shows none of it, and one shown through a
// window on its top-left part, whose screen copies what the canvas reports
// as changed there.
struct ThreeCanvases {
    explicit ThreeCanvases(QSize size) : window(0, 0, 900, 200)
    {
        for (TCanvas* c : {&all, &none, &part}) {
            c->createPicture(size.width(), size.height());
            c->setBrushStyle(TBrushStyle::Solid);
        }
        screen = QImage(window.size(), QImage::Format_RGB32);
        paint();
    }

    void draw(const std::function<void(TCanvas&)>& step)
    {
        for (TCanvas* c : {&all, &none, &part})
            step(*c);
        paint();
    }

    void paint()
    {
        all.takeChangedRegion();
        all.showPicture(all.clipRect());
        none.takeChangedRegion();
        for (const QRect& rect : part.takeChangedRegion()) {
            const QRect area = rect & window;
            if (area.isEmpty())
                continue;
            const QImage& picture = part.showPicture(area);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    screen.setPixel(x, y, picture.pixel(x, y));
        }
    }

    void expectTheSame() const
    {
        const QRect whole = all.clipRect();
        ASSERT_EQ(none.clipRect(), whole);
        ASSERT_EQ(part.clipRect(), whole);
        const std::vector<TColor> expected = pixelsOf(all, whole);
        EXPECT_TRUE(pixelsOf(none, whole) == expected) << "the picture never shown differs";
        EXPECT_TRUE(pixelsOf(part, whole) == expected) << "the picture shown in part differs";
        EXPECT_TRUE(pixelsOf(screen, QRect(QPoint(0, 0), window.size())) == pixelsOf(part, window))
            << "the window shows a stale pixel";
    }

    TCanvas all, none, part;
    QRect window;
    QImage screen;
};

void box(TCanvas& c, TColor colour, QRect rect, TBrushStyle style = TBrushStyle::Solid)
{
    c.setBrushStyle(style);
    c.setBrushColor(colour);
    c.fillRect(rect);
    c.setBrushStyle(TBrushStyle::Solid);
}

void clearTo(TCanvas& c, TColor colour)
{
    box(c, colour, c.clipRect());
}

TEST(PicturePages, WhatIsHeldGivenBackOrShownNeverChangesAPixel)
{
    if (!systemPagesAre4k())
        GTEST_SKIP() << "the sizes below are chosen for 4 kB pages";
    // Rows padded to two whole pages, and rows of 1.07 pages that are not
    // padded, so that pages hold the ends of two rows.
    for (const QSize size : {QSize(2000, 300), QSize(1100, 300)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " pixels across");
        ThreeCanvases canvases(size);
        ASSERT_TRUE(canvases.none.pictureInPages());
        const int w = size.width();
        const int h = size.height();
        const struct {
            const char* name;
            std::function<void(TCanvas&)> step;
            // Pixels whose colours the step leaves, whatever any canvas does.
            std::vector<std::pair<QPoint, TColor>> expected = {};
        } steps[] = {
            {"a Clear", [](TCanvas& c) { clearTo(c, clOlive); }, {{QPoint(w - 10, 250), clOlive}}},
            {"boxes across the page bounds",
             [&](TCanvas& c) {
                 box(c, clRed, QRect(1000, 50, 100, 80));
                 box(c, clBlue, QRect(0, 150, w, 10));
                 box(c, clNavy, QRect(500, 100, w - 700, 150), TBrushStyle::DiagCross);
             }},
            {"lines, one of them xor",
             [&](TCanvas& c) {
                 c.setPenWidth(3);
                 c.setPenColor(clBlack);
                 c.moveTo(10, 10);
                 c.lineTo(w - 100, h - 10);
                 c.setPenMode(TPenMode::Xor);
                 c.setPenColor(clLime);
                 c.moveTo(0, h - 10);
                 c.lineTo(w - 1, 0);
                 c.setPenMode(TPenMode::Copy);
             }},
            {"text",
             [](TCanvas& c) {
                 c.setFontSize(20);
                 c.setBrushColor(clYellow);
                 c.textOut(1010, 200, "●12");
             }},
            {"a framed fill",
             [](TCanvas& c) {
                 box(c, clBlack, QRect(990, 190, 122, 62));
                 box(c, clWhite, QRect(991, 191, 120, 60));
                 c.setBrushColor(clLime);
                 c.floodFill(1050, 220, clBlack, TFillStyle::Border);
             }},
            {"the same Clear, and some of it drawn again",
             [](TCanvas& c) {
                 clearTo(c, clOlive);
                 box(c, clRed, QRect(1001, 50, 100, 80));
                 box(c, clBlue, QRect(20, 150, 300, 10));
             }},
            // Over every page, held or not: a page not held must read as the
            // background, or the fill stops or leaks there.
            {"a fill of the background",
             [&](TCanvas& c) {
                 c.setBrushColor(clMaroon);
                 c.floodFill(5, h - 5, clOlive, TFillStyle::Surface);
             }},
            {"a Clear to black, and a border fill that black stops",
             [&](TCanvas& c) {
                 clearTo(c, clBlack);
                 // Clear of the first page of each 2000-pixel row, which
                 // only the fill's own runs then reach, leftwards.
                 box(c, clWhite, QRect(w - 200, 100, 40, 40));
                 c.setBrushColor(clLime);
                 c.floodFill(w - 190, 110, clBlack, TFillStyle::Border);
                 c.setBrushColor(clPurple);
                 c.floodFill(w - 5, 5, clBlack, TFillStyle::Surface);
             }},
            {"the picture grown",
             [&](TCanvas& c) { c.growPicture(w + 300, h + 100); },
             {{QPoint(w - 5, 5), clPurple},
              {QPoint(5, h - 5), clPurple},
              {QPoint(w - 190, 110), clLime},
              {QPoint(w + 10, 5), clWhite},
              {QPoint(5, h + 50), clWhite}}},
            {"drawn across the grown part",
             [&](TCanvas& c) {
                 box(c, clPurple, QRect(w - 50, h - 50, 200, 120));
                 c.setBrushColor(clRed);
                 c.floodFill(w + 10, 10, clWhite, TFillStyle::Surface);
             }},
            {"a white Clear and a box", [](TCanvas& c) {
                 clearTo(c, clWhite);
                 box(c, clGreen, QRect(800, 180, 300, 30));
             }},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.name);
            canvases.draw(s.step);
            canvases.expectTheSame();
            for (const auto& [p, colour] : s.expected)
                EXPECT_EQ(canvases.none.pixel(p.x(), p.y()), colour) << p.x() << "," << p.y();
        }
    }
}

TEST(PicturePages, AClearGivesBackThePagesTheScreenNeverShowed)
{
    if (!systemPagesAre4k())
        GTEST_SKIP() << "the page counts below are for 4 kB pages";
    // Rows of 8000 bytes, each padded to two pages.
    TCanvas c;
    c.createPicture(2000, 600);
    ASSERT_TRUE(c.pictureInPages());
    EXPECT_EQ(c.heldPicturePages(), 0u) << "a new picture holds nothing";
    EXPECT_EQ(c.pixel(1500, 500), clWhite);

    clearTo(c, clRed);
    EXPECT_EQ(c.heldPicturePages(), 0u) << "nor does a Clear of it";
    EXPECT_EQ(c.pixel(1500, 500), clRed);

    box(c, clBlue, QRect(0, 0, 1999, 600));
    EXPECT_EQ(c.heldPicturePages(), 1200u);
    c.showPicture(QRect(0, 0, 900, 400));
    c.showPicture(QRect(0, 0, 900, 400));
    EXPECT_EQ(c.heldPicturePages(), 1200u) << "showing takes no more than it shows";

    clearTo(c, clRed);
    EXPECT_EQ(c.heldPicturePages(), 400u) << "what was shown stays, the rest is given back";
    clearTo(c, clLime);
    EXPECT_EQ(c.heldPicturePages(), 400u);
    for (const QPoint p : {QPoint(0, 0), QPoint(899, 399), QPoint(1999, 599), QPoint(1500, 100)})
        EXPECT_EQ(c.pixel(p.x(), p.y()), clLime) << p.x() << "," << p.y();

    box(c, clBlue, QRect(1500, 500, 1, 1));
    EXPECT_EQ(c.heldPicturePages(), 401u) << "a pixel drawn takes its page";
    clearTo(c, clLime);
    EXPECT_EQ(c.heldPicturePages(), 400u);

    EXPECT_EQ(c.picture().pixel(1999, 599), QColor(Qt::green).rgb());
    EXPECT_EQ(c.heldPicturePages(), 1200u) << "the whole picture, read, is all held";
}

// What a redraw reports is compared with what was shown, pages not held
// included: a redraw that changes nothing reports nothing, though its boxes
// span pages that no drawing has taken.
TEST(PicturePages, AnUnchangedRedrawOverPagesNotHeldReportsNothing)
{
    TCanvas c;
    c.createPicture(4000, 600);
    ASSERT_TRUE(c.pictureInPages());
    const auto redraw = [&] {
        clearTo(c, clOlive);
        box(c, clRed, QRect(10, 10, 20, 20));
        box(c, clBlue, QRect(3900, 500, 20, 20));
        // The background's own colour, on a page that only this takes.
        box(c, clOlive, QRect(2000, 200, 20, 20));
    };
    redraw();
    c.takeChangedRegion();
    c.showPicture(QRect(0, 0, 100, 100));
    redraw();
    EXPECT_EQ(c.takeChangedRegion(), QRegion());
    box(c, clRed, QRect(2000, 300, 1, 1));
    EXPECT_EQ(c.takeChangedRegion(), QRegion(QRect(2000, 300, 1, 1)));
}

// A copy of the picture kept by someone else must not see what is drawn or
// given back afterwards, and the picture goes on as if there were none.
TEST(PicturePages, AKeptCopyOfThePictureChangesNeitherIt)
{
    const auto draw = [](TCanvas& c, bool keepACopy) {
        c.createPicture(2000, 600);
        box(c, clBlue, QRect(100, 100, 50, 50));
        box(c, clLime, QRect(1500, 500, 50, 50));
        QImage kept;
        if (keepACopy)
            kept = c.showPicture(QRect(100, 100, 50, 50));
        clearTo(c, clBlue);
        box(c, clRed, QRect(120, 120, 10, 10));
        box(c, clRed, QRect(1000, 300, 100, 100));
        return kept;
    };
    TCanvas c;
    const QImage kept = draw(c, true);
    EXPECT_EQ(kept.pixel(125, 125), QColor(Qt::blue).rgb()) << "the copy changed";
    TCanvas reference;
    draw(reference, false);
    EXPECT_TRUE(c.pictureInPages());
    // Still in pages of its own, which can be given back.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c.showPicture(QRect()).constBits()) % 4096, 0u);
    EXPECT_EQ(c.showPicture(QRect()).bytesPerLine(), reference.showPicture(QRect()).bytesPerLine());
    EXPECT_LT(c.heldPicturePages(), reference.heldPicturePages() + 100) << "all of it taken for the copy";
    EXPECT_TRUE(pixelsOf(c, c.clipRect()) == pixelsOf(reference, reference.clipRect()));
    EXPECT_TRUE(pixelsOf(c.picture(), c.clipRect()) == pixelsOf(reference, reference.clipRect()));
}

} // namespace
