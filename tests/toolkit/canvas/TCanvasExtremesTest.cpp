// The canvas at the ends of its ranges: pens far wider than the picture and
// text and rectangles placed at the ends of 32 bits. Each draw finishes,
// paints what its geometry says, and computes nothing that overflows an int.
#include "toolkit/canvas/TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace toolkit;

namespace {

constexpr int pictureWidth = 40;
constexpr int pictureHeight = 30;

// A round pen of width pw covers, around each point of its line, the pixels
// whose centres lie within pw / 2 of the pen's centre: the middle of the
// point's pixel for an odd width, its top-left corner for an even one.
// Doubled, a pixel's centre lies 2o + (1 - pw mod 2) from that centre, o
// being its offset from the point, so the test is exact in integers.
int64_t doubledOffset(int64_t offset, int pw) { return 2 * offset + 1 - (pw & 1); }

bool inDisc(int64_t ox, int64_t oy, int pw)
{
    const int64_t dx = doubledOffset(ox, pw);
    const int64_t dy = doubledOffset(oy, pw);
    return dx * dx + dy * dy <= int64_t{pw} * pw;
}

// a * b exactly, as its high and low 64 bits, for the band's squares that
// outgrow 64 bits; compared as a pair, the high half first.
std::pair<uint64_t, uint64_t> fullProduct(uint64_t a, uint64_t b)
{
    const uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const uint64_t low = aLo * bLo;
    const uint64_t middle1 = aHi * bLo + (low >> 32);
    const uint64_t middle2 = aLo * bHi + (middle1 & 0xFFFFFFFFu);
    return {aHi * bHi + (middle1 >> 32) + (middle2 >> 32), (middle2 << 32) | (low & 0xFFFFFFFFu)};
}

uint64_t magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// A straight line (level or upright) is the disc at each of its points; the
// nearest point of the line to a pixel decides.
int64_t offsetFromRange(int64_t v, int64_t a, int64_t b)
{
    const int64_t lo = std::min(a, b);
    const int64_t hi = std::max(a, b);
    return v < lo ? v - lo : v > hi ? v - hi : 0;
}

// A slanted line of a pen this wide is the disc swept along the segment
// between the end points' centres: the pixels whose centres lie within
// pw / 2 of it. Doubled, as above. The points here lie within a few
// hundred thousand of the picture, so all but the last products fit 64
// bits.
bool inBand(int x, int y, QPoint a, QPoint b, int pw)
{
    const int64_t shift = pw & 1;
    const int64_t qx = 2 * int64_t{x} + 1;
    const int64_t qy = 2 * int64_t{y} + 1;
    const int64_t ax = 2 * int64_t{a.x()} + shift;
    const int64_t ay = 2 * int64_t{a.y()} + shift;
    const int64_t dx = 2 * int64_t{b.x()} + shift - ax;
    const int64_t dy = 2 * int64_t{b.y()} + shift - ay;
    const int64_t r2 = int64_t{pw} * pw;
    const int64_t along = (qx - ax) * dx + (qy - ay) * dy;
    const int64_t length2 = dx * dx + dy * dy;
    if (along < 0)
        return (qx - ax) * (qx - ax) + (qy - ay) * (qy - ay) <= r2;
    if (along > length2)
        return (qx - ax - dx) * (qx - ax - dx) + (qy - ay - dy) * (qy - ay - dy) <= r2;
    const uint64_t cross = magnitude((qx - ax) * dy - (qy - ay) * dx);
    return fullProduct(cross, cross) <= fullProduct(static_cast<uint64_t>(r2), static_cast<uint64_t>(length2));
}

} // namespace

TEST(TCanvasExtremes, PensFarWiderThanThePicture)
{
    constexpr int wide = 100000;
    constexpr int widest = INT_MAX;
    using Covers = std::function<bool(int x, int y)>;
    const Covers all = [](int, int) { return true; };
    const Covers none = [](int, int) { return false; };
    struct Case {
        const char* name;
        int width;
        QPoint from;
        QPoint to;
        Covers covers;
        bool edgeOnPicture = false;
    };
    const QPoint far(50020, 15);
    const QPoint diagonal(20 + 35356, 15 + 35356);
    const QPoint bandFrom(-100000, 170746);
    const QPoint bandTo(170746, -100003);
    const Case cases[] = {
        {"level, across", wide, {5, 10}, {30, 10}, all},
        {"upright, across", wide, {12, -40}, {12, 70}, all},
        {"slanted, across", wide, {3, 4}, {20, 25}, all},
        {"a point whose disc ends on the picture", wide, diagonal, diagonal,
         [&](int x, int y) { return inDisc(x - diagonal.x(), y - diagonal.y(), wide); }, true},
        {"level, its edge on the picture", wide, {far.x() - 7, far.y()}, {far.x() + 3000, far.y()},
         [&](int x, int y) { return inDisc(offsetFromRange(x, far.x() - 7, far.x() + 3000), y - far.y(), wide); }, true},
        {"upright, its edge on the picture", wide, {far.x(), -1000}, {far.x(), 1000},
         [&](int x, int y) { return inDisc(x - far.x(), offsetFromRange(y, -1000, 1000), wide); }, true},
        {"slanted, its edge on the picture", wide, bandFrom, bandTo,
         [&](int x, int y) { return inBand(x, y, bandFrom, bandTo, wide); }, true},
        {"slanted from one end of 32 bits to the other", wide, {INT_MIN, 10}, {INT_MAX, 20}, all},
        {"largest width, level", widest, {5, 10}, {30, 10}, all},
        {"largest width, upright", widest, {5, 10}, {5, 11}, all},
        {"largest width, slanted", widest, {3, 4}, {20, 25}, all},
        {"largest width, corner to corner of 32 bits", widest, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, all},
        {"largest width, a point too far away", widest, {INT_MIN, INT_MIN}, {INT_MIN, INT_MIN}, none},
        {"largest width, level too far away", widest, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, none},
        {"largest width, upright too far away", widest, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, none},
        {"largest width, slanted too far away", widest, {INT_MIN, INT_MIN}, {INT_MIN + 10, INT_MAX}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // XOR with white turns a white pixel black once and back to white a
        // second time, so a pixel combined twice shows.
        TCanvas canvas;
        canvas.createPicture(pictureWidth, pictureHeight);
        canvas.setPenColor(clWhite);
        canvas.setPenMode(TPenMode::Xor);
        canvas.setPenWidth(c.width);
        canvas.moveTo(c.from.x(), c.from.y());
        canvas.lineTo(c.to.x(), c.to.y());
        EXPECT_EQ(canvas.penPos(), c.to);
        int covered = 0;
        for (int y = 0; y < pictureHeight; ++y) {
            for (int x = 0; x < pictureWidth; ++x) {
                const bool expected = c.covers(x, y);
                covered += expected;
                ASSERT_EQ(canvas.pixel(x, y), expected ? clBlack : clWhite) << x << "," << y;
            }
        }
        // The edge cases have their edge on the picture indeed.
        if (c.edgeOnPicture) {
            EXPECT_GT(covered, 0);
            EXPECT_LT(covered, pictureWidth * pictureHeight);
        }
    }

    // The pen's own colour in copy mode, too.
    TCanvas canvas;
    canvas.createPicture(pictureWidth, pictureHeight);
    canvas.setPenColor(clRed);
    canvas.setPenWidth(widest);
    canvas.moveTo(INT_MAX, INT_MIN);
    canvas.lineTo(INT_MIN, INT_MAX);
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), clRed) << p.x() << "," << p.y();
}

TEST(TCanvasExtremes, TextAndRectanglesAtTheEndsOf32Bits)
{
    const QPoint corners[] = {{INT_MAX, INT_MAX}, {INT_MAX - 5, 10}, {10, INT_MAX - 5}, {INT_MIN, INT_MIN},
                              {INT_MIN, 10},      {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    for (const TBrushStyle brush : {TBrushStyle::Solid, TBrushStyle::Clear}) {
        TCanvas canvas;
        canvas.createPicture(pictureWidth, pictureHeight);
        canvas.setFontSize(12);
        canvas.setFontColor(clBlack);
        canvas.setBrushColor(clRed);
        canvas.setBrushStyle(brush);
        const std::string text = "日本●75";
        ASSERT_GT(canvas.textWidth(text), 10);
        for (const QPoint p : corners) {
            canvas.textOut(p.x(), p.y(), text);
            // 20 by 20, or up to the end of 32 bits.
            const QPoint end(static_cast<int>(std::min<int64_t>(int64_t{p.x()} + 19, INT_MAX)),
                             static_cast<int>(std::min<int64_t>(int64_t{p.y()} + 19, INT_MAX)));
            canvas.fillRect(QRect(p, end));
        }
        // Nothing of it reaches the picture.
        for (int y = 0; y < pictureHeight; ++y)
            for (int x = 0; x < pictureWidth; ++x)
                ASSERT_EQ(canvas.pixel(x, y), clWhite) << x << "," << y;
    }

    // A rectangle over the whole 32-bit plane covers the picture, one that
    // ends at its last column does not.
    TCanvas canvas;
    canvas.createPicture(pictureWidth, pictureHeight);
    canvas.setBrushColor(clLime);
    canvas.fillRect(QRect(QPoint(INT_MAX - 2, INT_MIN), QPoint(INT_MAX, INT_MAX)));
    EXPECT_EQ(canvas.pixel(39, 0), clWhite);
    canvas.fillRect(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)));
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29)})
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), clLime) << p.x() << "," << p.y();
}

// Thin slanted lines that start far off the picture: the stepping begins
// where the line reaches the picture, and each point there must be the
// line's own, the minor coordinate of step i being the nearest pixel to the
// ideal line, minor0 + floor((2 i dMinor + dMajor) / (2 dMajor)) (halves
// rounded away from the start).
TEST(TCanvasExtremes, ThinLinesFromFarOffThePictureKeepTheirSteps)
{
    const struct {
        QPoint from;
        QPoint to;
    } lines[] = {
        {{-30000, -22500}, {30040, 22530}},   // falling to the right, more across than down
        {{30040, 22530}, {-30000, -22500}},   // the same, drawn the other way
        {{-7001, 30000}, {50, -100}},         // rising to the right
        {{-22501, -30001}, {22530, 30041}},   // more down than across
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::Message() << line.from.x() << "," << line.from.y() << " to " << line.to.x() << ","
                                        << line.to.y());
        const int64_t dx = int64_t{line.to.x()} - line.from.x();
        const int64_t dy = int64_t{line.to.y()} - line.from.y();
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const int64_t aMajor = std::abs(xMajor ? dx : dy);
        const int64_t aMinor = std::abs(xMajor ? dy : dx);
        const int64_t sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
        const int64_t sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
        std::vector<bool> expected(pictureWidth * pictureHeight);
        int onPicture = 0;
        for (int64_t i = 0; i < aMajor; ++i) {
            const int64_t major = (xMajor ? line.from.x() : line.from.y()) + sMajor * i;
            const int64_t minor =
                (xMajor ? line.from.y() : line.from.x()) + sMinor * ((2 * i * aMinor + aMajor) / (2 * aMajor));
            const int64_t x = xMajor ? major : minor;
            const int64_t y = xMajor ? minor : major;
            if (x >= 0 && y >= 0 && x < pictureWidth && y < pictureHeight) {
                expected[static_cast<size_t>(y * pictureWidth + x)] = true;
                ++onPicture;
            }
        }
        ASSERT_GT(onPicture, 10);
        TCanvas canvas;
        canvas.createPicture(pictureWidth, pictureHeight);
        canvas.moveTo(line.from.x(), line.from.y());
        canvas.lineTo(line.to.x(), line.to.y());
        for (int y = 0; y < pictureHeight; ++y)
            for (int x = 0; x < pictureWidth; ++x)
                ASSERT_EQ(canvas.pixel(x, y), expected[static_cast<size_t>(y * pictureWidth + x)] ? clBlack : clWhite)
                    << x << "," << y;
    }
}
