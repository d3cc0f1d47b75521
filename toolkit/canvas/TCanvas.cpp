#include "toolkit/TCanvas.h"

#include "toolkit/FontMap.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <climits>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace toolkit {

namespace {

// Pixels are stored as QRgb with the alpha byte always set, so a colour
// compares equal to a pixel as a whole word.
constexpr uint32_t opaque = 0xFF000000u;
constexpr uint32_t rgbMask = 0x00FFFFFFu;

// $00BBGGRR -> 0xFFRRGGBB (QRgb order): swap the red and blue bytes.
constexpr uint32_t toRaw(TColor c)
{
    return opaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr TColor fromRaw(uint32_t p)
{
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// The diagonal cross-hatch, an 8 by 8 pattern tied to the picture's origin:
// one line falling to the right through (0, 0) and one rising through (7, 0).
constexpr bool onHatch(int x, int y)
{
    return ((x - y) & 7) == 0 || ((x + y) & 7) == 7;
}

// The two columns (mod 8) that the hatch covers on row y.
constexpr int hatchPhaseA(int y) { return y & 7; }
constexpr int hatchPhaseB(int y) { return (7 - y) & 7; }

uint32_t* rowOf(QImage& image, int y)
{
    return reinterpret_cast<uint32_t*>(image.bits() + static_cast<qsizetype>(y) * image.bytesPerLine());
}

// Row loops written with SSE2 where it is there: at -O2 the compiler leaves
// these loops scalar, and they carry the fills' whole cost.
void fill32(uint32_t* p, int64_t n, uint32_t value)
{
    int64_t i = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 12), v);
    }
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
#endif
    for (; i < n; ++i)
        p[i] = value;
}

// Combines a span [x0, x1] of one row with the pen.
void applyPen(uint32_t* row, int x0, int x1, uint32_t pen, TPenMode mode)
{
    uint32_t* first = row + x0;
    uint32_t* last = row + x1 + 1;
    switch (mode) {
    case TPenMode::Copy:
        fill32(first, last - first, pen);
        break;
    case TPenMode::Xor:
        for (uint32_t* p = first; p != last; ++p)
            *p ^= pen & rgbMask;
        break;
    case TPenMode::Not:
        for (uint32_t* p = first; p != last; ++p)
            *p ^= rgbMask;
        break;
    case TPenMode::Merge:
        for (uint32_t* p = first; p != last; ++p)
            *p |= pen;
        break;
    case TPenMode::Mask:
        for (uint32_t* p = first; p != last; ++p)
            *p &= pen;
        break;
    }
}

constexpr bool xIsMajor(int x0, int y0, int x1, int y1)
{
    const int64_t dx = int64_t{x1} - x0;
    const int64_t dy = int64_t{y1} - y0;
    return (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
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
    __extension__ using Wide = __int128;
    const Wide num = Wide{2} * first * aMinor + aMajor;
    int64_t q = static_cast<int64_t>(num / den);
    int64_t r = static_cast<int64_t>(num % den);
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

// The toolkit's default user-interface font, a proportional Japanese Gothic.
QFont uiFont(int pixelSize)
{
    return FontMap::makeFont(FontMap::proportionalGothic, -pixelSize);
}

} // namespace

// Which pixels a flood fill has reached: one bit per pixel, all clear
// between fills. It lives as long as the canvas, so a small fill on a large
// picture pays only for the rows it touches: after the fill those rows'
// bits are cleared again, from the columns noted per row.
struct TCanvas::FillScratch {
    int width = 0;
    int height = 0;
    int words = 0; // per row
    std::vector<uint64_t> bits;
    std::vector<int> rowLeft;
    std::vector<int> rowRight;
    int top = INT_MAX; // rows noted since the last reset
    int bottom = -1;
    // The fill's pending spans: row y, entered from row y - dy over [x1, x2].
    struct Span {
        int x1;
        int x2;
        int y;
        int dy;
    };
    std::vector<Span> spans;
    // The runs of a wide line, one per row (lineTo).
    std::vector<int64_t> runLeft;
    std::vector<int64_t> runRight;

    void prepare(int w, int h)
    {
        if (w == width && h == height)
            return;
        width = w;
        height = h;
        words = (w + 63) / 64;
        bits.assign(static_cast<size_t>(words) * static_cast<size_t>(h), 0);
        rowLeft.assign(static_cast<size_t>(h), INT_MAX);
        rowRight.assign(static_cast<size_t>(h), -1);
    }

    uint64_t* row(int y) { return bits.data() + static_cast<size_t>(y) * static_cast<size_t>(words); }

    void note(int y, int left, int right)
    {
        const auto i = static_cast<size_t>(y);
        rowLeft[i] = std::min(rowLeft[i], left);
        rowRight[i] = std::max(rowRight[i], right);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }

    void reset()
    {
        for (int y = top; y <= bottom; ++y) {
            const auto i = static_cast<size_t>(y);
            if (rowLeft[i] > rowRight[i])
                continue;
            uint64_t* r = row(y);
            std::fill(r + (rowLeft[i] >> 6), r + (rowRight[i] >> 6) + 1, uint64_t{0});
            rowLeft[i] = INT_MAX;
            rowRight[i] = -1;
        }
        top = INT_MAX;
        bottom = -1;
    }
};

// Rendered text, kept so that a board redraw, which writes the same few
// strings at the same size over and over, rasterises each of them once.
struct TCanvas::TextCache {
    struct Key {
        std::string text;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept
        {
            return std::hash<std::string>{}(k.text) ^ (static_cast<size_t>(k.pixelSize) * 0x9E3779B97F4A7C15ull);
        }
    };
    // The glyph coverage of one text, 0..255 per pixel, in a mask placed at
    // (maskLeft, maskTop) relative to the text's top-left corner; the mask
    // holds the text box and any ink that overhangs it.
    struct Entry {
        int advance = 0;
        int height = 0;
        int maskLeft = 0;
        int maskTop = 0;
        int maskWidth = 0;
        int maskHeight = 0;
        std::vector<uint8_t> coverage;
        // Row by row, the mask's pixels that are not empty.
        struct Run {
            int y;
            int x0;
            int x1; // past the end
            bool full; // all 255: the ink colour replaces the pixels
        };
        std::vector<Run> runs;
    };

    // Dropped as a whole past this size; a board at the largest zoom needs
    // far less than this.
    static constexpr size_t maxBytes = 4u << 20;

    int fontPixelSize = -1;
    std::unique_ptr<QFont> font;
    std::unique_ptr<QFontMetrics> metrics;
    std::unordered_map<Key, Entry, KeyHash> entries;
    size_t bytes = 0;

    void useSize(int pixelSize)
    {
        if (pixelSize == fontPixelSize)
            return;
        font = std::make_unique<QFont>(uiFont(pixelSize));
        metrics = std::make_unique<QFontMetrics>(*font);
        fontPixelSize = pixelSize;
    }

    // The last texts looked up: a cell's text is measured twice and then
    // drawn, and the board alternates two texts.
    struct Recent {
        const Key* key = nullptr;
        const Entry* entry = nullptr;
    };
    std::array<Recent, 2> recent{};

    const Entry& lookup(const std::string& text, int pixelSize)
    {
        for (const Recent& r : recent) {
            if (r.key != nullptr && r.key->pixelSize == pixelSize && r.key->text == text)
                return *r.entry;
        }
        Key key{text, pixelSize};
        auto it = entries.find(key);
        if (it == entries.end()) {
            useSize(pixelSize);
            Entry e = render(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            const size_t size = e.coverage.size() + e.runs.size() * sizeof(Entry::Run);
            if (bytes + size > maxBytes) {
                entries.clear();
                recent = {};
                bytes = 0;
            }
            bytes += size;
            it = entries.emplace(std::move(key), std::move(e)).first;
        }
        // Elements of an unordered_map stay where they are until erased.
        recent[1] = recent[0];
        recent[0] = {&it->first, &it->second};
        return it->second;
    }

    Entry render(const QString& text) const
    {
        Entry e;
        e.advance = metrics->horizontalAdvance(text);
        e.height = metrics->height();
        if (text.isEmpty())
            return e;
        const int ascent = metrics->ascent();
        const QRect box(0, 0, e.advance, e.height);
        const QRect ink = metrics->boundingRect(text).translated(0, ascent);
        const QRect area = box.united(ink).adjusted(-2, -2, 2, 2);
        e.maskLeft = area.left();
        e.maskTop = area.top();
        e.maskWidth = area.width();
        e.maskHeight = area.height();

        QImage glyphs(e.maskWidth, e.maskHeight, QImage::Format_ARGB32_Premultiplied);
        glyphs.fill(Qt::transparent);
        {
            QPainter p(&glyphs);
            p.setFont(*font);
            p.setPen(Qt::white);
            p.drawText(QPoint(-e.maskLeft, ascent - e.maskTop), text);
        }
        e.coverage.resize(static_cast<size_t>(e.maskWidth) * static_cast<size_t>(e.maskHeight));
        for (int y = 0; y < e.maskHeight; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
            uint8_t* dst = e.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(e.maskWidth);
            for (int x = 0; x < e.maskWidth; ++x)
                dst[x] = static_cast<uint8_t>(qAlpha(src[x]));
            // The row's inked pixels as runs of full and of partial cover.
            int x = 0;
            while (x < e.maskWidth) {
                if (dst[x] == 0) {
                    ++x;
                    continue;
                }
                const bool full = dst[x] == 255;
                int end = x + 1;
                while (end < e.maskWidth && dst[end] != 0 && (dst[end] == 255) == full)
                    ++end;
                e.runs.push_back({y, x, end, full});
                x = end;
            }
        }
        return e;
    }
};

TCanvas::TCanvas() : textCache_(std::make_unique<TextCache>())
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi_ = qRound(screen->logicalDotsPerInch());
    }
}

TCanvas::~TCanvas() = default;

void TCanvas::createPicture(int width, int height)
{
    picture_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture_.fill(toRaw(clWhite));
}

void TCanvas::growPicture(int width, int height)
{
    if (picture_.isNull()) {
        createPicture(width, height);
        return;
    }
    const int w = std::max(width, picture_.width());
    const int h = std::max(height, picture_.height());
    if (w == picture_.width() && h == picture_.height())
        return;
    QImage grown(w, h, QImage::Format_RGB32);
    grown.fill(toRaw(clWhite));
    const int oldWidth = picture_.width();
    for (int y = 0; y < picture_.height(); ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(picture_.constScanLine(y));
        std::copy(src, src + oldWidth, rowOf(grown, y));
    }
    picture_ = std::move(grown);
}

void TCanvas::setFontSize(int points)
{
    fontSize_ = points;
}

void TCanvas::moveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y)
{
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    if (picture_.isNull())
        return;
    const int w = picture_.width();
    const int h = picture_.height();
    const uint32_t pen = toRaw(penColor_);
    const bool xMajor = xIsMajor(from.x(), from.y(), x, y);
    const int64_t majorSize = xMajor ? w : h;

    if (penWidth_ <= 1) {
        // One pixel wide, end pixel excluded; a line never meets a pixel twice.
        uchar* bits = picture_.bits();
        const qsizetype stride = picture_.bytesPerLine();
        forEachLinePoint(from.x(), from.y(), x, y, false, 0, majorSize - 1, [&](int64_t px, int64_t py) {
            if (px < 0 || px >= w || py < 0 || py >= h)
                return;
            auto* row = reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(py) * stride);
            applyPen(row, static_cast<int>(px), static_cast<int>(px), pen, penMode_);
        });
        return;
    }

    // A wide pen is a disc of that diameter swept along the line, end points
    // included (round caps). The sweep covers one run per row, so each row's
    // run is collected first and then combined once: an XOR line does not
    // cancel itself where the disc positions overlap.
    const int pw = penWidth_;
    const int lo = -(pw / 2);
    // Pen widths are a few pixels: the disc's rows live on the stack then.
    constexpr int smallPen = 32;
    std::array<int, smallPen> discLeftSmall{};
    std::array<int, smallPen> discRightSmall{};
    std::vector<int> discLeftLarge;
    std::vector<int> discRightLarge;
    int* discLeft = discLeftSmall.data();
    int* discRight = discRightSmall.data();
    if (pw > smallPen) {
        discLeftLarge.resize(static_cast<size_t>(pw));
        discRightLarge.resize(static_cast<size_t>(pw));
        discLeft = discLeftLarge.data();
        discRight = discRightLarge.data();
    }
    const double radius2 = pw * pw / 4.0;
    const double centre = lo + pw / 2.0;
    for (int k = 0; k < pw; ++k) {
        const double dy = lo + k + 0.5 - centre;
        int left = lo + pw;
        int right = lo - 1;
        for (int j = 0; j < pw; ++j) {
            const double dx = lo + j + 0.5 - centre;
            if (dx * dx + dy * dy <= radius2) {
                left = std::min(left, lo + j);
                right = std::max(right, lo + j);
            }
        }
        discLeft[k] = left;
        discRight[k] = right;
    }

    uchar* const bits = picture_.bits(); // once: bits() checks for sharing on every call
    const qsizetype stride = picture_.bytesPerLine();
    auto runOnRow = [&](int64_t row, int64_t left, int64_t right) {
        left = std::max<int64_t>(left, 0);
        right = std::min<int64_t>(right, w - 1);
        if (left <= right)
            applyPen(reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(row) * stride),
                     static_cast<int>(left), static_cast<int>(right), pen, penMode_);
    };
    if (from.y() == y) {
        // Level: each disc row swept straight across.
        const int64_t xa = std::min(from.x(), x);
        const int64_t xb = std::max(from.x(), x);
        for (int k = 0; k < pw; ++k) {
            const int64_t row = int64_t{y} + lo + k;
            if (row >= 0 && row < h)
                runOnRow(row, xa + discLeft[k], xb + discRight[k]);
        }
        return;
    }
    if (from.x() == x) {
        // Upright: a row takes the union of the disc rows that reach it.
        const int64_t ya = std::min(from.y(), y);
        const int64_t yb = std::max(from.y(), y);
        const int64_t firstRow = std::max<int64_t>(0, ya + lo);
        const int64_t lastRow = std::min<int64_t>(h - 1, yb + lo + pw - 1);
        // Rows that every disc row reaches take the whole disc's width.
        int wholeLeft = INT_MAX;
        int wholeRight = INT_MIN;
        for (int k = 0; k < pw; ++k) {
            wholeLeft = std::min(wholeLeft, discLeft[k]);
            wholeRight = std::max(wholeRight, discRight[k]);
        }
        const int64_t wholeFirst = std::max(firstRow, ya + lo + pw - 1);
        const int64_t wholeLast = std::min(lastRow, yb + lo);
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            if (row == wholeFirst && wholeFirst <= wholeLast) {
                const int64_t left = std::max<int64_t>(int64_t{x} + wholeLeft, 0);
                const int64_t right = std::min<int64_t>(int64_t{x} + wholeRight, w - 1);
                if (left <= right) {
                    uchar* p = bits + static_cast<qsizetype>(row) * stride;
                    if (penMode_ == TPenMode::Copy && right - left < 8) {
                        // A narrow upright line: a few stores per row.
                        for (int64_t r = wholeFirst; r <= wholeLast; ++r, p += stride) {
                            auto* q = reinterpret_cast<uint32_t*>(p);
                            for (int64_t i = left; i <= right; ++i)
                                q[i] = pen;
                        }
                    } else {
                        for (int64_t r = wholeFirst; r <= wholeLast; ++r, p += stride)
                            applyPen(reinterpret_cast<uint32_t*>(p), static_cast<int>(left), static_cast<int>(right),
                                     pen, penMode_);
                    }
                }
                row = wholeLast;
                continue;
            }
            const int64_t kLo = std::max<int64_t>(0, row - lo - yb);
            const int64_t kHi = std::min<int64_t>(pw - 1, row - lo - ya);
            int64_t left = INT64_MAX;
            int64_t right = INT64_MIN;
            for (int64_t k = kLo; k <= kHi; ++k) {
                left = std::min<int64_t>(left, discLeft[k]);
                right = std::max<int64_t>(right, discRight[k]);
            }
            runOnRow(row, x + left, x + right);
        }
        return;
    }

    const int64_t top = std::max<int64_t>(0, int64_t{std::min(from.y(), y)} + lo);
    const int64_t bottom = std::min<int64_t>(h - 1, int64_t{std::max(from.y(), y)} + lo + pw - 1);
    if (top > bottom)
        return;
    const auto rows = static_cast<size_t>(bottom - top + 1);
    if (!scratch_)
        scratch_ = std::make_unique<FillScratch>();
    std::vector<int64_t>& runLeft = scratch_->runLeft;
    std::vector<int64_t>& runRight = scratch_->runRight;
    runLeft.assign(rows, INT64_MAX);
    runRight.assign(rows, INT64_MIN);
    forEachLinePoint(from.x(), from.y(), x, y, true, -pw, majorSize - 1 + pw, [&](int64_t px, int64_t py) {
        for (int k = 0; k < pw; ++k) {
            const int64_t row = py + lo + k;
            if (row < top || row > bottom)
                continue;
            const auto i = static_cast<size_t>(row - top);
            runLeft[i] = std::min(runLeft[i], px + discLeft[k]);
            runRight[i] = std::max(runRight[i], px + discRight[k]);
        }
    });
    for (size_t i = 0; i < rows; ++i)
        runOnRow(top + static_cast<int64_t>(i), runLeft[i], runRight[i]);
}

void TCanvas::fillRect(const QRect& rect)
{
    if (picture_.isNull() || brushStyle_ == TBrushStyle::Clear)
        return;
    const int64_t left = std::max<int64_t>(rect.left(), 0);
    const int64_t top = std::max<int64_t>(rect.top(), 0);
    const int64_t right = std::min<int64_t>(int64_t{rect.left()} + rect.width(), picture_.width());
    const int64_t bottom = std::min<int64_t>(int64_t{rect.top()} + rect.height(), picture_.height());
    if (left >= right || top >= bottom)
        return;
    const uint32_t brush = toRaw(brushColor_);
    if (brushStyle_ == TBrushStyle::Solid && left == 0 && right == picture_.width() && top == 0
        && bottom == picture_.height()) {
        // The whole picture, as fast as Qt fills it (the surface's Clear).
        picture_.fill(brush);
        return;
    }
    if (brushStyle_ == TBrushStyle::Solid && left == 0 && right == picture_.width()
        && picture_.bytesPerLine() == picture_.width() * 4) {
        // Whole rows of a gapless picture are one block.
        fill32(rowOf(picture_, static_cast<int>(top)), (bottom - top) * right, brush);
        return;
    }
    uchar* bits = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    for (auto y = static_cast<int>(top); y < bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(y) * stride);
        if (brushStyle_ == TBrushStyle::Solid) {
            fill32(row + left, right - left, brush);
            continue;
        }
        for (const int phase : {hatchPhaseA(y), hatchPhaseB(y)}) {
            for (int64_t x = left + ((phase - left) & 7); x < right; x += 8)
                row[x] = brush;
        }
    }
}

namespace {

bool testBit(const uint64_t* bits, int x)
{
    return ((bits[x >> 6] >> (x & 63)) & 1u) != 0;
}

// The first x in [from, limit) whose bit equals `set`, or limit.
int nextBit(const uint64_t* bits, int from, int limit, bool set)
{
    if (from >= limit)
        return limit;
    const uint64_t flip = set ? 0 : ~uint64_t{0};
    int i = from >> 6;
    uint64_t word = (bits[i] ^ flip) & (~uint64_t{0} << (from & 63));
    for (;;) {
        if (word != 0)
            return std::min(i * 64 + std::countr_zero(word), limit);
        ++i;
        if (i * 64 >= limit)
            return limit;
        word = bits[i] ^ flip;
    }
}

// The last x in [low, from] whose bit equals `set`, or low - 1.
int previousBit(const uint64_t* bits, int from, int low, bool set)
{
    if (from < low)
        return low - 1;
    const uint64_t flip = set ? 0 : ~uint64_t{0};
    int i = from >> 6;
    uint64_t word = (bits[i] ^ flip) & (~uint64_t{0} >> (63 - (from & 63)));
    for (;;) {
        if (word != 0)
            return std::max(i * 64 + 63 - std::countl_zero(word), low - 1);
        if (i * 64 <= low)
            return low - 1;
        word = bits[--i] ^ flip;
    }
}

// Sets the bits of [from, end).
void setBits(uint64_t* bits, int from, int end)
{
    const int i = from >> 6;
    const int j = (end - 1) >> 6;
    const uint64_t head = ~uint64_t{0} << (from & 63);
    const uint64_t tail = ~uint64_t{0} >> (63 - ((end - 1) & 63));
    if (i == j) {
        bits[i] |= head & tail;
        return;
    }
    bits[i] |= head;
    std::fill(bits + i + 1, bits + j, ~uint64_t{0});
    bits[j] |= tail;
}

// The colour test of each fill style; the reached bits are checked apart.
struct BorderFill {
    uint32_t border;
    bool inside(uint32_t p) const { return p != border; }
#ifdef __SSE2__
    __m128i key = _mm_set1_epi32(static_cast<int>(border));
    // Whether all sixteen pixels let the fill in.
    bool allInside(__m128i a, __m128i b, __m128i c, __m128i d) const
    {
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(a, key), _mm_cmpeq_epi32(b, key)),
                                         _mm_or_si128(_mm_cmpeq_epi32(c, key), _mm_cmpeq_epi32(d, key)));
        return _mm_movemask_epi8(hit) == 0;
    }
    bool allInside(__m128i a) const { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, key)) == 0; }
#endif
};

struct SurfaceFill {
    uint32_t surface;
    bool inside(uint32_t p) const { return p == surface; }
#ifdef __SSE2__
    __m128i key = _mm_set1_epi32(static_cast<int>(surface));
    bool allInside(__m128i a, __m128i b, __m128i c, __m128i d) const
    {
        const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(a, key), _mm_cmpeq_epi32(b, key)),
                                           _mm_and_si128(_mm_cmpeq_epi32(c, key), _mm_cmpeq_epi32(d, key)));
        return _mm_movemask_epi8(same) == 0xFFFF;
    }
    bool allInside(__m128i a) const { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, key)) == 0xFFFF; }
#endif
};

// The first x in [from, limit) whose colour stops the fill, or limit. With
// `Write` the pixels passed over are painted `brush` on the way, while they
// are at hand.
template <bool Write, typename Region>
int runEnd(uint32_t* row, int from, int limit, const Region& region, uint32_t brush)
{
    int x = from;
    // Half the scans end at once (the run's end the span walk started from).
    if (x >= limit || !region.inside(row[x]))
        return x;
#ifdef __SSE2__
    const __m128i fill = _mm_set1_epi32(static_cast<int>(brush));
    for (; x + 16 <= limit; x += 16) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        if (!region.allInside(_mm_loadu_si128(p), _mm_loadu_si128(p + 1), _mm_loadu_si128(p + 2),
                              _mm_loadu_si128(p + 3)))
            break;
        if constexpr (Write) {
            for (int i = 0; i < 4; ++i)
                _mm_storeu_si128(p + i, fill);
        }
    }
    for (; x + 4 <= limit; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        if (!region.allInside(_mm_loadu_si128(p)))
            break;
        if constexpr (Write)
            _mm_storeu_si128(p, fill);
    }
#endif
    for (; x < limit && region.inside(row[x]); ++x) {
        if constexpr (Write)
            row[x] = brush;
    }
    return x;
}

// The smallest x >= low such that the colours of [x, from) let the fill in;
// `Write` as above.
template <bool Write, typename Region>
int runStart(uint32_t* row, int from, int low, const Region& region, uint32_t brush)
{
    int x = from;
    if (x <= low || !region.inside(row[x - 1]))
        return x;
#ifdef __SSE2__
    const __m128i fill = _mm_set1_epi32(static_cast<int>(brush));
    for (; x - 16 >= low; x -= 16) {
        auto* p = reinterpret_cast<__m128i*>(row + x - 16);
        if (!region.allInside(_mm_loadu_si128(p), _mm_loadu_si128(p + 1), _mm_loadu_si128(p + 2),
                              _mm_loadu_si128(p + 3)))
            break;
        if constexpr (Write) {
            for (int i = 0; i < 4; ++i)
                _mm_storeu_si128(p + i, fill);
        }
    }
    for (; x - 4 >= low; x -= 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x - 4);
        if (!region.allInside(_mm_loadu_si128(p)))
            break;
        if constexpr (Write)
            _mm_storeu_si128(p, fill);
    }
#endif
    for (; x > low && region.inside(row[x - 1]); --x) {
        if constexpr (Write)
            row[x - 1] = brush;
    }
    return x;
}

// Span fill (the combined scan-and-fill of Smith and Heckbert): every run of
// pixels the fill may enter is painted and marked reached as it is found,
// and the rows above and below are queued as spans on an explicit stack: the
// row the span came from only where the run overhangs it.
// Spans going down are walked left to right and spans going up right to
// left, so that memory is read in one direction from row to row: reading
// upwards rows left to right defeats the hardware prefetch and costs twice
// as much.
// Painting only ever takes pixels out of the region (a border-coloured brush
// in border mode, any other brush in surface mode) or leaves it as it is, so
// runs only split as the fill goes on and each run is taken whole: a run is
// either reached all through or not at all. So runs are found by their
// colours alone, and the reached bits are read at single pixels and only
// searched within a span.
// A solid brush (`Solid`) is painted by the scans themselves, while the
// pixels are at hand; other brushes by `paint` once the run is known.
template <bool Solid, typename Region, typename Paint>
void spanFill(QImage& image, int seedX, int seedY, const Region& region, uint32_t brush, Paint paint,
              TCanvas::FillScratch& reached)
{
    using Span = TCanvas::FillScratch::Span;
    const int w = image.width();
    const int h = image.height();
    uchar* pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<Span>& stack = reached.spans;
    stack.clear();
    auto push = [&](int x1, int x2, int y, int dy) {
        if (y >= 0 && y < h)
            stack.push_back({x1, x2, y, dy});
    };
    // Going on from the run [start, end) in the next rows: while a row's run
    // has exactly that extent (the inside of a rectangle), it is taken at
    // once, with no span of its own and nothing to look at in the row it came
    // from. The first row that differs is left to the span walk.
    auto column = [&](int start, int end, int y, int dy) {
        for (; y >= 0 && y < h; y += dy) {
            auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<qsizetype>(y) * stride);
            if ((start > 0 && region.inside(row[start - 1])) || (end < w && region.inside(row[end])))
                break;
            uint64_t* bits = reached.row(y);
            // Runs are reached whole, so one pixel tells for all of it.
            const int probe = dy > 0 ? start : end - 1;
            if (!region.inside(row[probe]) || testBit(bits, probe))
                break;
            // Down left to right, up right to left, as in the span walk.
            const int a = dy > 0 ? start : runStart<Solid>(row, end, start, region, brush);
            const int b = dy > 0 ? runEnd<Solid>(row, start, end, region, brush) : end;
            if constexpr (!Solid)
                paint(row, y, a, b);
            setBits(bits, a, b);
            reached.note(y, a, b - 1);
            // A shorter run: the rest of the row's span is walked later.
            if (b < end - 1)
                push(b + 1, end - 1, y, dy);
            if (a > start + 1)
                push(start, a - 2, y, dy);
            start = a;
            end = b;
        }
        push(start, end - 1, y, dy);
    };
    push(seedX, seedX, seedY, 1);
    push(seedX, seedX, seedY - 1, -1);
    while (!stack.empty()) {
        const Span s = stack.back();
        stack.pop_back();
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<qsizetype>(s.y) * stride);
        uint64_t* bits = reached.row(s.y);
        // [start, end) is a whole run, not reached before.
        auto take = [&](int start, int end) {
            if constexpr (!Solid)
                paint(row, s.y, start, end);
            setBits(bits, start, end);
            reached.note(s.y, start, end - 1);
            if (start < s.x1)
                push(start, s.x1 - 1, s.y - s.dy, -s.dy);
            if (end - 1 > s.x2)
                push(s.x2 + 1, end - 1, s.y - s.dy, -s.dy);
            column(start, end, s.y + s.dy, s.dy);
        };
        if (s.dy > 0) {
            int x = s.x1;
            while (x <= s.x2) {
                if (!region.inside(row[x])) {
                    ++x;
                } else if (testBit(bits, x)) {
                    x = nextBit(bits, x, s.x2 + 1, false);
                } else {
                    const int start = runStart<Solid>(row, x, 0, region, brush);
                    const int end = runEnd<Solid>(row, x, w, region, brush);
                    take(start, end);
                    x = end + 1;
                }
            }
        } else {
            // The same walk mirrored.
            int x = s.x2;
            while (x >= s.x1) {
                if (!region.inside(row[x])) {
                    --x;
                } else if (testBit(bits, x)) {
                    x = previousBit(bits, x, s.x1, false);
                } else {
                    const int end = runEnd<Solid>(row, x + 1, w, region, brush);
                    const int start = runStart<Solid>(row, x + 1, 0, region, brush);
                    take(start, end);
                    x = start - 2;
                }
            }
        }
    }
}

} // namespace

void TCanvas::floodFill(int x, int y, TColor color, TFillStyle style)
{
    if (picture_.isNull() || brushStyle_ == TBrushStyle::Clear)
        return;
    const int w = picture_.width();
    const int h = picture_.height();
    if (x < 0 || x >= w || y < 0 || y >= h)
        return;
    const uint32_t key = toRaw(color);
    const uint32_t seed = rowOf(picture_, y)[x];
    if (style == TFillStyle::Border ? seed == key : seed != key)
        return;

    if (!scratch_)
        scratch_ = std::make_unique<FillScratch>();
    scratch_->prepare(w, h);
    const uint32_t brush = toRaw(brushColor_);
    auto paintSolid = [brush](uint32_t* row, int, int from, int end) {
        if (end > from)
            fill32(row + from, end - from, brush);
    };
    // A hatched brush paints only the pattern's pixels of the run.
    // Taken in blocks of eight pixels, each holding the row's two hatch
    // columns at fixed offsets; only the blocks at the ends need a check.
    auto paintHatch = [brush](uint32_t* row, int yy, int from, int end) {
        const int a = hatchPhaseA(yy);
        const int b = hatchPhaseB(yy);
        int x = from & ~7;
        if (x < from) {
            for (const int phase : {a, b}) {
                if (x + phase >= from && x + phase < end)
                    row[x + phase] = brush;
            }
            x += 8;
        }
        for (; x + 8 <= end; x += 8) {
            row[x + a] = brush;
            row[x + b] = brush;
        }
        for (const int phase : {a, b}) {
            if (x + phase < end)
                row[x + phase] = brush;
        }
    };
    const bool solid = brushStyle_ == TBrushStyle::Solid;
    if (style == TFillStyle::Border) {
        const BorderFill region{key};
        if (solid)
            spanFill<true>(picture_, x, y, region, brush, paintSolid, *scratch_);
        else
            spanFill<false>(picture_, x, y, region, brush, paintHatch, *scratch_);
    } else {
        const SurfaceFill region{key};
        if (solid)
            spanFill<true>(picture_, x, y, region, brush, paintSolid, *scratch_);
        else
            spanFill<false>(picture_, x, y, region, brush, paintHatch, *scratch_);
    }
    scratch_->reset();
}

void TCanvas::textOut(int x, int y, const std::string& text)
{
    if (picture_.isNull())
        return;
    const int pixelSize = fontPixelSize();
    if (pixelSize <= 0 || !hasFontSupport())
        return;
    const TextCache::Entry& e = textCache_->lookup(text, pixelSize);
    if (brushStyle_ != TBrushStyle::Clear) {
        const TBrushStyle style = brushStyle_;
        brushStyle_ = TBrushStyle::Solid;
        fillRect(QRect(x, y, e.advance, e.height));
        brushStyle_ = style;
    }
    const int w = picture_.width();
    const int h = picture_.height();
    const int64_t maskX = int64_t{x} + e.maskLeft;
    const int64_t maskY = int64_t{y} + e.maskTop;
    const int64_t x0 = std::max<int64_t>(maskX, 0);
    const int64_t y0 = std::max<int64_t>(maskY, 0);
    const int64_t x1 = std::min<int64_t>(maskX + e.maskWidth, w);
    const int64_t y1 = std::min<int64_t>(maskY + e.maskHeight, h);
    if (x0 >= x1 || y0 >= y1)
        return;
    const uint32_t ink = toRaw(fontColor_);
    const uint32_t inkR = (ink >> 16) & 0xFF;
    const uint32_t inkG = (ink >> 8) & 0xFF;
    const uint32_t inkB = ink & 0xFF;
    uchar* bits = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    // The visible part of the mask, in mask coordinates.
    const auto clipLeft = static_cast<int>(x0 - maskX);
    const auto clipRight = static_cast<int>(x1 - maskX);
    const auto clipTop = static_cast<int>(y0 - maskY);
    const auto clipBottom = static_cast<int>(y1 - maskY);
    for (const TextCache::Entry::Run& run : e.runs) {
        if (run.y < clipTop || run.y >= clipBottom)
            continue;
        const int from = std::max(run.x0, clipLeft);
        const int to = std::min(run.x1, clipRight);
        if (from >= to)
            continue;
        auto* row = reinterpret_cast<uint32_t*>(bits + static_cast<qsizetype>(maskY + run.y) * stride)
            + static_cast<qsizetype>(maskX + from);
        if (run.full) {
            fill32(row, to - from, ink);
            continue;
        }
        const uint8_t* cover = e.coverage.data() + static_cast<size_t>(run.y) * static_cast<size_t>(e.maskWidth);
        for (int mx = from; mx < to; ++mx, ++row) {
            const uint32_t a = cover[mx];
            const uint32_t p = *row;
            const uint32_t na = 255 - a;
            auto mix = [a, na](uint32_t fg, uint32_t bg) { return (fg * a + bg * na + 127) / 255; };
            *row = opaque | (mix(inkR, (p >> 16) & 0xFF) << 16) | (mix(inkG, (p >> 8) & 0xFF) << 8)
                | mix(inkB, p & 0xFF);
        }
    }
}

QFont TCanvas::font() const
{
    const int pixelSize = fontPixelSize();
    return uiFont(pixelSize > 0 ? pixelSize : 1);
}

int TCanvas::textWidth(const std::string& text) const
{
    const int pixelSize = fontPixelSize();
    if (pixelSize <= 0 || !hasFontSupport())
        return 0;
    return textCache_->lookup(text, pixelSize).advance;
}

int TCanvas::textHeight(const std::string& text) const
{
    const int pixelSize = fontPixelSize();
    if (pixelSize <= 0 || !hasFontSupport())
        return 0;
    return textCache_->lookup(text, pixelSize).height;
}

TColor TCanvas::pixel(int x, int y) const
{
    if (picture_.isNull() || x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height())
        return clInvalid;
    return fromRaw(reinterpret_cast<const uint32_t*>(picture_.constScanLine(y))[x]);
}

QRect TCanvas::clipRect() const
{
    return picture_.rect();
}

int TCanvas::fontPixelSize() const
{
    if (fontSize_ <= 0)
        return 0;
    return static_cast<int>((int64_t{fontSize_} * dpi_ + 36) / 72);
}

bool TCanvas::hasFontSupport()
{
    // Fonts need a GUI application; without one (a plain benchmark or a
    // console test) text is neither drawn nor measured.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace toolkit
