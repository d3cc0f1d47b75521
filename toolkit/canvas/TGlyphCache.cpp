#include "toolkit/canvas/TGlyphCache.h"

#include "toolkit/FontMap.h"
#include "toolkit/canvas/PixelColor.h"
#include "toolkit/canvas/RowFills.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <functional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace toolkit {

namespace {

// (fg a + bg (255 - a) + 127) / 255 per channel, the rounding every blended
// pixel has always had.
inline uint32_t mixPixel(uint32_t ink, uint32_t p, uint32_t a)
{
    const uint32_t na = 255 - a;
    auto mix = [a, na](uint32_t fg, uint32_t bg) { return (fg * a + bg * na + 127) / 255; };
    return rgb32Opaque | (mix((ink >> 16) & 0xFF, (p >> 16) & 0xFF) << 16)
        | (mix((ink >> 8) & 0xFF, (p >> 8) & 0xFF) << 8) | mix(ink & 0xFF, p & 0xFF);
}

// Rows of pixels mixed with the ink by their coverage, which leaves the
// pixels with none as they are and sets those with all of it to the ink.
// The glyphs' edges are nearly all partial cover: with SSE2 four pixels go
// at once in 16-bit lanes, where the sum stays below 65536 and x / 255 is
// exactly (x + 1 + (x >> 8)) >> 8. The constants are set up once per text.
struct NarrowBlend {
    uint32_t ink;
#ifdef __SSE2__
    __m128i zero = _mm_setzero_si128();
    __m128i inkLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink)), zero);
    __m128i full = _mm_set1_epi16(255);
    __m128i round = _mm_set1_epi16(127);
    __m128i one = _mm_set1_epi16(1);
    __m128i opaque = _mm_set1_epi32(static_cast<int>(rgb32Opaque));
    __m128i inkPixels = _mm_set1_epi32(static_cast<int>(ink));

    __m128i mix(__m128i bg, __m128i a) const
    {
        const __m128i x = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(inkLanes, a), _mm_mullo_epi16(bg, _mm_sub_epi16(full, a))), round);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    }
#endif

    // n pixels from row, their cover from cover.
    void row(uint32_t* row, const uint8_t* cover, int n) const
    {
        int i = 0;
#ifdef __SSE2__
        for (; i + 4 <= n; i += 4) {
            uint32_t a4;
            std::memcpy(&a4, cover + i, 4);
            if (a4 == 0)
                continue;
            auto* p = reinterpret_cast<__m128i*>(row + i);
            if (a4 == ~uint32_t{0}) {
                _mm_storeu_si128(p, inkPixels);
                continue;
            }
            // a0 a1 a2 a3 spread over each pixel's four channels.
            const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a4)), zero);
            const __m128i a2 = _mm_unpacklo_epi16(a16, a16);
            const __m128i px = _mm_loadu_si128(p);
            const __m128i lo = mix(_mm_unpacklo_epi8(px, zero), _mm_unpacklo_epi32(a2, a2));
            const __m128i hi = mix(_mm_unpackhi_epi8(px, zero), _mm_unpackhi_epi32(a2, a2));
            _mm_storeu_si128(p, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
#endif
        for (; i < n; ++i) {
            if (cover[i] != 0)
                row[i] = mixPixel(ink, row[i], cover[i]);
        }
    }
};

#ifdef PEG_WIDE_VECTORS
// Eight pixels at a time on AVX2, with the same arithmetic; what is left of
// a row after its blocks of eight goes as above.
struct WideBlend {
    NarrowBlend narrow;
    __m256i zero;
    __m256i inkLanes;
    __m256i full;
    __m256i round;
    __m256i one;
    __m256i opaque;
    __m256i inkPixels;
    // Each pixel's cover, in the low byte of its lane, copied to all four.
    __m256i spread;

    PEG_AVX2 explicit WideBlend(uint32_t ink)
        : narrow{ink}
        , zero(_mm256_setzero_si256())
        , inkLanes(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(ink)), zero))
        , full(_mm256_set1_epi16(255))
        , round(_mm256_set1_epi16(127))
        , one(_mm256_set1_epi16(1))
        , opaque(_mm256_set1_epi32(static_cast<int>(rgb32Opaque)))
        , inkPixels(_mm256_set1_epi32(static_cast<int>(ink)))
        , spread(_mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 0, 0, 0, 0, 4, 4, 4, 4, 8, 8,
                                  8, 8, 12, 12, 12, 12))
    {
    }

    PEG_AVX2 __m256i mix(__m256i bg, __m256i a) const
    {
        const __m256i x = _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(inkLanes, a), _mm256_mullo_epi16(bg, _mm256_sub_epi16(full, a))),
            round);
        return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
    }

    PEG_AVX2 void row(uint32_t* row, const uint8_t* cover, int n) const
    {
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t a8;
            std::memcpy(&a8, cover + i, 8);
            if (a8 == 0)
                continue;
            auto* p = reinterpret_cast<__m256i*>(row + i);
            if (a8 == ~uint64_t{0}) {
                _mm256_storeu_si256(p, inkPixels);
                continue;
            }
            const __m256i a = _mm256_shuffle_epi8(
                _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(a8))), spread);
            const __m256i px = _mm256_loadu_si256(p);
            // Unpacking works within each half, on pixels 0, 1 and 4, 5
            // (low) and 2, 3 and 6, 7 (high); packing puts them in order.
            const __m256i lo = mix(_mm256_unpacklo_epi8(px, zero), _mm256_unpacklo_epi8(a, zero));
            const __m256i hi = mix(_mm256_unpackhi_epi8(px, zero), _mm256_unpackhi_epi8(a, zero));
            _mm256_storeu_si256(p, _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
        }
        if (i < n)
            narrow.row(row + i, cover + i, n - i);
    }
};
#endif

// The mask's runs that fall inside the clip, each blended.
struct VisibleMask {
    int64_t maskX;
    int64_t maskY;
    int clipLeft;
    int clipRight;
    int clipTop;
    int clipBottom;

    template <typename Blend>
    void blend(const TPicture::TRows& rows, const TGlyphCache::TGlyphs& g, const Blend& b) const
    {
        for (const TGlyphCache::TGlyphs::Run& run : g.runs) {
            if (run.y < clipTop || run.y >= clipBottom)
                continue;
            const int from = std::max(run.x0, clipLeft);
            const int to = std::min(run.x1, clipRight);
            if (from >= to)
                continue;
            // Widened to whole blocks of four where the mask row and the
            // picture allow: the pixels added have no cover and so stay as
            // they are.
            const int whole = from + ((to - from + 3) & ~3);
            const int end = whole <= std::min(clipRight, g.maskWidth) ? whole : to;
            uint32_t* row = rows.row(maskY + run.y) + static_cast<qsizetype>(maskX + from);
            const uint8_t* cover = g.coverage.data() + static_cast<size_t>(run.y) * static_cast<size_t>(g.maskWidth);
            b.row(row, cover + from, end - from);
        }
    }
};

#ifdef PEG_WIDE_VECTORS
PEG_AVX2 __attribute__((flatten)) void blendWide(const VisibleMask& mask, const TPicture::TRows& rows,
                                                 const TGlyphCache::TGlyphs& g, uint32_t ink)
{
    mask.blend(rows, g, WideBlend(ink));
}
#endif

} // namespace

QFont TGlyphCache::fontFor(int pixelSize)
{
    return FontMap::makeFont(FontMap::proportionalGothic, -pixelSize);
}

size_t TGlyphCache::KeyHash::operator()(const Key& k) const noexcept
{
    return std::hash<std::string>{}(k.text) ^ (static_cast<size_t>(k.pixelSize) * 0x9E3779B97F4A7C15ull);
}

const TGlyphCache::TGlyphs& TGlyphCache::lookup(const std::string& text, int pixelSize)
{
    for (const Recent& r : recent_) {
        if (r.key != nullptr && r.key->pixelSize == pixelSize && r.key->text == text)
            return *r.glyphs;
    }
    Key key{text, pixelSize};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TGlyphs g = render(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), pixelSize);
        const size_t size = g.coverage.size() + g.runs.size() * sizeof(TGlyphs::Run);
        if (bytes_ + size > maxBytes) {
            entries_.clear();
            recent_ = {};
            bytes_ = 0;
        }
        bytes_ += size;
        it = entries_.emplace(std::move(key), std::move(g)).first;
    }
    // Elements of an unordered_map stay where they are until erased.
    recent_[1] = recent_[0];
    recent_[0] = {&it->first, &it->second};
    return it->second;
}

const QRawFont& TGlyphCache::faceAt(int pixelSize)
{
    auto it = faces_.find(pixelSize);
    if (it != faces_.end())
        return it->second;
    // Every new font size would otherwise ask fontconfig for the face's
    // rendering settings again, a good part of the start-up: a face copied
    // at another size keeps the settings of the one it came from. The
    // default font is the application's, so its face is loaded already.
    if (!defaultFace_)
        defaultFace_ = std::make_unique<QRawFont>(QRawFont::fromFont(FontMap::defaultFont()));
    QRawFont face = *defaultFace_;
    face.setPixelSize(pixelSize);
    return faces_.emplace(pixelSize, std::move(face)).first->second;
}

bool TGlyphCache::drawsGlyphByGlyph(const QString& text, const QList<quint32>& glyphs)
{
    // One glyph a UTF-16 unit: no character outside the BMP.
    if (glyphs.size() != text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (glyphs[i] == 0)
            return false;
        // Scripts that shaping leaves alone; any other may need it.
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            break;
        default:
            return false;
        }
    }
    return true;
}

TGlyphCache::TGlyphs TGlyphCache::render(const QString& text, int pixelSize)
{
    const QRawFont& face = faceAt(pixelSize);
    const QList<quint32> glyphs = face.isValid() ? face.glyphIndexesForString(text) : QList<quint32>();
    if (face.isValid() && drawsGlyphByGlyph(text, glyphs))
        return renderGlyphs(text, face, glyphs);
    return renderLaidOut(text, pixelSize);
}

TGlyphCache::TGlyphs TGlyphCache::renderGlyphs(const QString& text, const QRawFont& face,
                                              const QList<quint32>& glyphs) const
{
    TGlyphs g;
    // The metrics the font's own measure gives: whole pixels, as the face
    // is fully hinted.
    const int ascent = qRound(face.ascent());
    g.height = ascent + qRound(face.descent());
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QRectF ink;
    qreal pen = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions.append(QPointF(pen, 0));
        ink |= face.boundingRect(glyphs[i]).translated(pen, ascent);
        pen += advances[i].x();
    }
    g.advance = qRound(pen);
    if (text.isEmpty())
        return g;
    QImage image = clearMask(g, ink.toAlignedRect());
    {
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        QPainter p(&image);
        p.setPen(Qt::white);
        p.drawGlyphRun(QPointF(-g.maskLeft, ascent - g.maskTop), run);
    }
    takeCoverage(image, g);
    return g;
}

TGlyphCache::TGlyphs TGlyphCache::renderLaidOut(const QString& text, int pixelSize)
{
    const QFont font = fontFor(pixelSize);
    const QFontMetrics metrics(font);
    TGlyphs g;
    g.advance = metrics.horizontalAdvance(text);
    g.height = metrics.height();
    if (text.isEmpty())
        return g;
    const int ascent = metrics.ascent();
    QImage image = clearMask(g, metrics.boundingRect(text).translated(0, ascent));
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(-g.maskLeft, ascent - g.maskTop), text);
    }
    takeCoverage(image, g);
    return g;
}

QImage TGlyphCache::clearMask(TGlyphs& g, const QRect& ink)
{
    const QRect area = QRect(0, 0, g.advance, g.height).united(ink).adjusted(-2, -2, 2, 2);
    g.maskLeft = area.left();
    g.maskTop = area.top();
    g.maskWidth = area.width();
    g.maskHeight = area.height();
    QImage image(g.maskWidth, g.maskHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void TGlyphCache::takeCoverage(const QImage& image, TGlyphs& g)
{
    g.coverage.resize(static_cast<size_t>(g.maskWidth) * static_cast<size_t>(g.maskHeight));
    for (int y = 0; y < g.maskHeight; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* dst = g.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(g.maskWidth);
        for (int x = 0; x < g.maskWidth; ++x)
            dst[x] = static_cast<uint8_t>(qAlpha(src[x]));
        // The row's inked pixels as one run from the first to the last: the
        // blend takes blocks of four, and a block all clear or all full costs
        // no more than a check.
        int first = 0;
        while (first < g.maskWidth && dst[first] == 0)
            ++first;
        int end = g.maskWidth;
        while (end > first && dst[end - 1] == 0)
            --end;
        if (first < end)
            g.runs.push_back({y, first, end});
    }
}

void TGlyphCache::blend(const TPicture::TRows& rows, int64_t x, int64_t y, const TGlyphs& g, uint32_t ink)
{
    const int64_t maskX = x + g.maskLeft;
    const int64_t maskY = y + g.maskTop;
    const int64_t x0 = std::max<int64_t>(maskX, 0);
    const int64_t y0 = std::max<int64_t>(maskY, 0);
    const int64_t x1 = std::min<int64_t>(maskX + g.maskWidth, rows.width);
    const int64_t y1 = std::min<int64_t>(maskY + g.maskHeight, rows.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The visible part of the mask, in mask coordinates.
    const VisibleMask mask{maskX,
                           maskY,
                           static_cast<int>(x0 - maskX),
                           static_cast<int>(x1 - maskX),
                           static_cast<int>(y0 - maskY),
                           static_cast<int>(y1 - maskY)};
#ifdef PEG_WIDE_VECTORS
    if (useWideVectors()) {
        blendWide(mask, rows, g, ink);
        return;
    }
#endif
    mask.blend(rows, g, NarrowBlend{ink});
}

} // namespace toolkit
