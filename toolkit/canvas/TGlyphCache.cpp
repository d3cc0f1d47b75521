#include "toolkit/canvas/TGlyphCache.h"

#include "toolkit/canvas/FontMap.h"
#include "toolkit/canvas/PixelColor.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <functional>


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

// n pixels from row mixed with the ink by their cover from cover, which
// leaves the pixels with none as they are and sets those with all of it to
// the ink.
void blendRow(uint32_t* row, const uint8_t* cover, int n, uint32_t ink)
{
    for (int i = 0; i < n; ++i) {
        if (cover[i] != 0)
            row[i] = mixPixel(ink, row[i], cover[i]);
    }
}

// The mask's runs that fall inside the clip, each blended.
struct VisibleMask {
    int64_t maskX;
    int64_t maskY;
    int clipLeft;
    int clipRight;
    int clipTop;
    int clipBottom;

    void blend(const TPicture::TRows& rows, const TGlyphCache::TGlyphs& g, uint32_t ink) const
    {
        for (const TGlyphCache::TGlyphs::Run& run : g.runs) {
            if (run.y < clipTop || run.y >= clipBottom)
                continue;
            const int from = std::max(run.x0, clipLeft);
            const int to = std::min(run.x1, clipRight);
            if (from >= to)
                continue;
            uint32_t* row = rows.row(maskY + run.y) + static_cast<qsizetype>(maskX + from);
            const uint8_t* cover = g.coverage.data() + static_cast<size_t>(run.y) * static_cast<size_t>(g.maskWidth);
            blendRow(row, cover + from, to - from, ink);
        }
    }
};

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
        // The row's inked pixels as one run from the first to the last, so
        // the blend skips the clear margins of the mask.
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
    mask.blend(rows, g, ink);
}

} // namespace toolkit
