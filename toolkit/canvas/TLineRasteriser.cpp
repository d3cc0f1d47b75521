#include "toolkit/canvas/TLineRasteriser.h"

#include "toolkit/canvas/RowFills.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace toolkit {

namespace {

using TDiscRow = TLineRasteriser::TDiscRow;

constexpr bool xIsMajor(int x0, int y0, int x1, int y1)
{
    const int64_t dx = int64_t{x1} - x0;
    const int64_t dy = int64_t{y1} - y0;
    return (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
}

// floor((2 first aMinor + aMajor) / (2 aMajor)) and its remainder, for
// 0 <= first <= aMajor and 0 <= aMinor <= aMajor < 2^32, without 128-bit
// numbers: first * aMinor fits 64 unsigned bits, and dividing it by aMajor
// first leaves a remainder small enough to finish in 64 bits.
struct TStep {
    int64_t quotient;
    int64_t remainder;
};

TStep startingStep(int64_t first, int64_t aMinor, int64_t aMajor)
{
    const uint64_t product = static_cast<uint64_t>(first) * static_cast<uint64_t>(aMinor);
    const auto major = static_cast<uint64_t>(aMajor);
    // 2 first aMinor + aMajor = 2 aMajor (product / aMajor) + 2 (product % aMajor) + aMajor,
    // and the last two terms are below 3 aMajor.
    const uint64_t rest = 2 * (product % major) + major;
    const uint64_t carry = rest >= 2 * major ? 1 : 0;
    return {static_cast<int64_t>(product / major + carry), static_cast<int64_t>(rest - carry * 2 * major)};
}

// The points of a line from (x0, y0) to (x1, y1), one per step along the
// major axis, with the minor coordinate rounded to the nearest pixel. Only
// the steps whose major coordinate lies in [majorLo, majorHi] are visited,
// so a line running far outside the picture costs no more than one across it.
template <typename Visit>
void forEachLinePoint(int x0, int y0, int x1, int y1, bool includeEnd, int64_t majorLo, int64_t majorHi,
                      Visit visit)
{
    const bool xMajor = xIsMajor(x0, y0, x1, y1);
    const int64_t major0 = xMajor ? x0 : y0;
    const int64_t minor0 = xMajor ? y0 : x0;
    const int64_t dMajor = xMajor ? int64_t{x1} - x0 : int64_t{y1} - y0;
    const int64_t dMinor = xMajor ? int64_t{y1} - y0 : int64_t{x1} - x0;
    const int64_t aMajor = std::llabs(dMajor);
    const int64_t aMinor = std::llabs(dMinor);
    const int64_t sMajor = dMajor < 0 ? -1 : 1;
    const int64_t sMinor = dMinor < 0 ? -1 : 1;

    int64_t first = 0;
    int64_t stop = includeEnd ? aMajor : aMajor - 1;
    if (sMajor > 0) {
        first = std::max(first, majorLo - major0);
        stop = std::min(stop, majorHi - major0);
    } else {
        first = std::max(first, major0 - majorHi);
        stop = std::min(stop, major0 - majorLo);
    }
    if (first > stop)
        return;
    if (aMajor == 0) {
        visit(int64_t{x0}, int64_t{y0});
        return;
    }
    // minor(i) = minor0 + sMinor * floor((2 i aMinor + aMajor) / (2 aMajor)),
    // kept as a quotient and remainder stepped along the line.
    const int64_t den = 2 * aMajor;
    auto [q, r] = startingStep(first, aMinor, aMajor);
    for (int64_t i = first; i <= stop; ++i) {
        const int64_t major = major0 + sMajor * i;
        const int64_t minor = minor0 + sMinor * q;
        if (xMajor)
            visit(major, minor);
        else
            visit(minor, major);
        r += 2 * aMinor;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }
}

int64_t isqrt(int64_t n)
{
    auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// The disc of a pen of width pw is made of the pixels whose centres lie
// within pw / 2 of its centre, which is the centre of the line point's pixel
// for an odd width and its top-left corner for an even one. Its rows run
// from -(pw / 2) to pw - 1 - pw / 2 relative to the line point. Doubled,
// the offset o of a pixel from the line point is 2o + 1 - pw from the
// centre, for rows and columns alike, so the test is exact in integers.
constexpr int64_t discTop(int pw) { return -(pw / 2); }

// Row k of the disc, given reach = isqrt(pw^2 - (2k + 1 - pw)^2): the
// columns j of the row with |2j + 1 - pw| <= reach.
constexpr int64_t discReachSquared(int pw, int64_t k)
{
    const int64_t t = 2 * k + 1 - pw;
    return int64_t{pw} * pw - t * t;
}

constexpr TDiscRow discRowOfReach(int pw, int64_t reach)
{
    const int64_t lo = discTop(pw);
    return {lo + (pw - reach) / 2, lo + (pw - 1 + reach) / 2};
}

TDiscRow discRow(int pw, int64_t k)
{
    return discRowOfReach(pw, isqrt(discReachSquared(pw, k)));
}

// The widest row; the rows grow narrower on either side, each one inside
// the rows nearer the middle.
int64_t discMiddle(int pw) { return (pw - 1) / 2; }

} // namespace

void TLineRasteriser::TStroke::run(int64_t y, int64_t left, int64_t right) const
{
    left = std::max<int64_t>(left, 0);
    right = std::min<int64_t>(right, rows.width - 1);
    if (left <= right)
        penRow(rows.row(y), static_cast<int>(left), static_cast<int>(right), pen, mode);
}

TLineRasteriser::TBounds TLineRasteriser::bounds(QPoint from, QPoint to, int width)
{
    const int64_t lo = width > 1 ? discTop(width) : 0;
    const int64_t span = width > 1 ? width : 1;
    return {int64_t{std::min(from.x(), to.x())} + lo, int64_t{std::min(from.y(), to.y())} + lo,
            int64_t{std::max(from.x(), to.x())} + lo + span, int64_t{std::max(from.y(), to.y())} + lo + span};
}

void TLineRasteriser::draw(const TPicture::TRows& rows, QPoint from, QPoint to, int width, uint32_t pen,
                           TPenMode mode)
{
    const TStroke s{rows, pen, mode};
    if (width <= 1)
        thinLine(s, from, to);
    else if (from.y() == to.y())
        levelLine(s, width, from.x(), to.x(), to.y());
    else if (from.x() == to.x())
        uprightLine(s, width, to.x(), from.y(), to.y());
    else if (width <= widestSteppedPen)
        steppedLine(s, width, from, to);
    else
        bandLine(s, width, from, to);
}

// One pixel wide, end pixel excluded; a line never meets a pixel twice.
void TLineRasteriser::thinLine(const TStroke& s, QPoint from, QPoint to)
{
    const int w = s.rows.width;
    const int h = s.rows.height;
    const int64_t majorSize = xIsMajor(from.x(), from.y(), to.x(), to.y()) ? w : h;
    forEachLinePoint(from.x(), from.y(), to.x(), to.y(), false, 0, majorSize - 1, [&](int64_t px, int64_t py) {
        if (s.rows.contains(px, py))
            penRow(s.rows.row(py), static_cast<int>(px), static_cast<int>(px), s.pen, s.mode);
    });
}

// Each disc row swept straight across; only the rows on the picture.
void TLineRasteriser::levelLine(const TStroke& s, int pw, int x0, int x1, int y)
{
    const int64_t lo = discTop(pw);
    const int64_t xa = std::min(x0, x1);
    const int64_t xb = std::max(x0, x1);
    const int64_t kFrom = std::max<int64_t>(0, -lo - y);
    const int64_t kTo = std::min<int64_t>(pw - 1, s.rows.height - 1 - lo - y);
    for (int64_t k = kFrom; k <= kTo; ++k) {
        const TDiscRow d = discRow(pw, k);
        s.run(y + lo + k, xa + d.left, xb + d.right);
    }
}

// A row takes the union of the disc rows that reach it, which is the one of
// them nearest the disc's middle.
void TLineRasteriser::uprightLine(const TStroke& s, int pw, int x, int y0, int y1)
{
    const int64_t lo = discTop(pw);
    const int64_t ya = std::min(y0, y1);
    const int64_t yb = std::max(y0, y1);
    const int64_t firstRow = std::max<int64_t>(0, ya + lo);
    const int64_t lastRow = std::min<int64_t>(s.rows.height - 1, yb + lo + pw - 1);
    // The disc rows [kA, kB] around the middle are as wide as the widest
    // (for a pen of 3, all of them). A row whose union of disc rows takes
    // one of them, which is every row from ya + lo + kA to yb + lo + kB,
    // takes the whole disc's width.
    const int64_t middle = discMiddle(pw);
    const TDiscRow widest = discRow(pw, middle);
    auto asWide = [&](int64_t k) {
        const TDiscRow d = discRow(pw, k);
        return d.left == widest.left && d.right == widest.right;
    };
    int64_t kA = middle;
    while (kA > 0 && asWide(kA - 1))
        --kA;
    int64_t kB = middle;
    while (kB < pw - 1 && asWide(kB + 1))
        ++kB;
    const int64_t wholeFirst = std::max(firstRow, ya + lo + kA);
    const int64_t wholeLast = std::min(lastRow, yb + lo + kB);
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        if (row == wholeFirst && wholeFirst <= wholeLast) {
            const int64_t left = std::max<int64_t>(x + widest.left, 0);
            const int64_t right = std::min<int64_t>(x + widest.right, s.rows.width - 1);
            if (left <= right) {
                for (int64_t r = wholeFirst; r <= wholeLast; ++r)
                    penRow(s.rows.row(r), static_cast<int>(left), static_cast<int>(right), s.pen, s.mode);
            }
            row = wholeLast;
            continue;
        }
        const int64_t kLo = std::max<int64_t>(0, row - lo - yb);
        const int64_t kHi = std::min<int64_t>(pw - 1, row - lo - ya);
        const TDiscRow d = discRow(pw, std::clamp(middle, kLo, kHi));
        s.run(row, x + d.left, x + d.right);
    }
}

// The disc at every point of the line; each row's run is collected first
// and then combined once, so an XOR line does not cancel itself where the
// disc positions overlap.
void TLineRasteriser::steppedLine(const TStroke& s, int pw, QPoint from, QPoint to)
{
    const int64_t lo = discTop(pw);
    const int64_t top = std::max<int64_t>(0, int64_t{std::min(from.y(), to.y())} + lo);
    const int64_t bottom = std::min<int64_t>(s.rows.height - 1, int64_t{std::max(from.y(), to.y())} + lo + pw - 1);
    if (top > bottom)
        return;
    disc_.resize(static_cast<size_t>(pw));
    for (int k = 0; k < pw; ++k)
        disc_[static_cast<size_t>(k)] = discRow(pw, k);
    const auto rowCount = static_cast<size_t>(bottom - top + 1);
    runLeft_.assign(rowCount, INT64_MAX);
    runRight_.assign(rowCount, INT64_MIN);
    const int64_t majorSize = xIsMajor(from.x(), from.y(), to.x(), to.y()) ? s.rows.width : s.rows.height;
    forEachLinePoint(from.x(), from.y(), to.x(), to.y(), true, -pw, majorSize - 1 + pw, [&](int64_t px, int64_t py) {
        // Only the disc rows that land on the picture.
        const int64_t kFrom = std::max<int64_t>(0, top - lo - py);
        const int64_t kTo = std::min<int64_t>(pw - 1, bottom - lo - py);
        for (int64_t k = kFrom; k <= kTo; ++k) {
            const auto i = static_cast<size_t>(py + lo + k - top);
            const TDiscRow& d = disc_[static_cast<size_t>(k)];
            runLeft_[i] = std::min(runLeft_[i], px + d.left);
            runRight_[i] = std::max(runRight_[i], px + d.right);
        }
    });
    for (size_t i = 0; i < rowCount; ++i)
        s.run(top + static_cast<int64_t>(i), runLeft_[i], runRight_[i]);
}

// The disc swept along the exact segment: on each row of the picture, the
// pixels whose centres lie within half the width of the segment between the
// two discs' centres. Worked in doubled coordinates, where the pixel
// centres and the disc centres are whole numbers and the distance is the
// width itself; long double holds their products to well under a pixel.
void TLineRasteriser::bandLine(const TStroke& s, int pw, QPoint from, QPoint to)
{
    using Real = long double;
    const int64_t centreShift = pw & 1; // odd: the pixel's centre; even: its corner
    const Real ax = Real(2 * int64_t{from.x()} + centreShift);
    const Real ay = Real(2 * int64_t{from.y()} + centreShift);
    const Real bx = Real(2 * int64_t{to.x()} + centreShift);
    const Real by = Real(2 * int64_t{to.y()} + centreShift);
    const Real dx = bx - ax;
    const Real dy = by - ay;
    const Real length2 = dx * dx + dy * dy;
    const Real reach = Real(pw) * std::sqrt(length2); // how far |(q - a) x d| may go
    const Real radius2 = Real(pw) * Real(pw);

    const int64_t half = pw / 2 + 1;
    const int64_t top = std::max<int64_t>(0, int64_t{std::min(from.y(), to.y())} - half);
    const int64_t bottom = std::min<int64_t>(s.rows.height - 1, int64_t{std::max(from.y(), to.y())} + half);
    for (int64_t y = top; y <= bottom; ++y) {
        const Real qy = Real(2 * y + 1);
        Real lo = std::numeric_limits<Real>::infinity();
        Real hi = -lo;
        // The round ends.
        for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const Real across = qy - cy;
            if (across * across <= radius2) {
                const Real chord = std::sqrt(radius2 - across * across);
                lo = std::min(lo, cx - chord);
                hi = std::max(hi, cx + chord);
            }
        }
        // Between them: 0 <= (q - a).d <= |d|^2 and |(q - a) x d| <= pw |d|,
        // each linear in the column.
        const Real v = qy - ay;
        Real along0 = (-v * dy) / dx;
        Real along1 = (length2 - v * dy) / dx;
        Real side0 = (v * dx - reach) / dy;
        Real side1 = (v * dx + reach) / dy;
        if (along0 > along1)
            std::swap(along0, along1);
        if (side0 > side1)
            std::swap(side0, side1);
        const Real sideLo = ax + std::max(along0, side0);
        const Real sideHi = ax + std::min(along1, side1);
        if (sideLo <= sideHi) {
            lo = std::min(lo, sideLo);
            hi = std::max(hi, sideHi);
        }
        if (lo > hi)
            continue;
        // Pixel x has its centre at 2x + 1; clamped first so the casts hold.
        const Real limit = Real(2) * s.rows.width + 2;
        const Real first = std::ceil((std::clamp(lo, -limit, limit) - 1) / 2);
        const Real last = std::floor((std::clamp(hi, -limit, limit) - 1) / 2);
        s.run(y, static_cast<int64_t>(first), static_cast<int64_t>(last));
    }
}

} // namespace toolkit
