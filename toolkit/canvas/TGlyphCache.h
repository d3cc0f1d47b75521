#pragma once
// Text as glyph coverage masks, rendered once per text and size and kept, so
// that a board redraw, which writes the same few strings at the same size
// over and over, rasterises each of them once; and the blending of a mask
// into the picture in the font colour.
#include "toolkit/canvas/TPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace toolkit {

class TGlyphCache {
public:
    // The glyph coverage of one text, 0..255 per pixel, in a mask placed at
    // (maskLeft, maskTop) relative to the text's top-left corner; the mask
    // holds the text box and any ink that overhangs it.
    struct TGlyphs {
        int advance = 0;
        int height = 0;
        int maskLeft = 0;
        int maskTop = 0;
        int maskWidth = 0;
        int maskHeight = 0;
        std::vector<uint8_t> coverage;
        // Row by row, the span of the mask's row from its first pixel with
        // cover to its last.
        struct Run {
            int y;
            int x0;
            int x1; // past the end
        };
        std::vector<Run> runs;
    };

    // The toolkit's default user-interface font, a proportional Japanese
    // Gothic, at a height in pixels.
    static QFont fontFor(int pixelSize);

    // The text (UTF-8) at a font height in pixels; needs a GUI application.
    // The answer stays valid until the next lookup.
    const TGlyphs& lookup(const std::string& text, int pixelSize);

    // The text as Qt's text layout draws it in the font at that height: the
    // way taken for texts not drawn glyph by glyph, and the measure of
    // those that are.
    static TGlyphs renderLaidOut(const QString& text, int pixelSize);

    // Blends the glyphs with their text's top-left corner at (x, y) into the
    // picture in the ink colour (an RGB32 pixel); whatever falls outside the
    // picture is left out.
    static void blend(const TPicture::TRows& rows, int64_t x, int64_t y, const TGlyphs& glyphs, uint32_t ink);

private:
    struct Key {
        std::string text;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };

    TGlyphs render(const QString& text, int pixelSize);
    // The face at a size, made from the default font's face, so that a new
    // size costs no new font lookup.
    const QRawFont& faceAt(int pixelSize);
    // Texts the face can draw glyph by glyph, as the text layout would:
    // every character in the face and none that shaping would change.
    static bool drawsGlyphByGlyph(const QString& text, const QList<quint32>& glyphs);
    TGlyphs renderGlyphs(const QString& text, const QRawFont& face, const QList<quint32>& glyphs) const;
    // Places the mask over the text box and its ink, two pixels to spare,
    // and gives a clear image of its size to draw the text into.
    static QImage clearMask(TGlyphs& g, const QRect& ink);
    // The drawn text's alpha as the cover, with each row's runs.
    static void takeCoverage(const QImage& glyphs, TGlyphs& g);

    // Dropped as a whole past this size; a board at the largest zoom needs
    // far less than this.
    static constexpr size_t maxBytes = 4u << 20;

    std::unique_ptr<QRawFont> defaultFace_;
    std::unordered_map<int, QRawFont> faces_;
    std::unordered_map<Key, TGlyphs, KeyHash> entries_;
    size_t bytes_ = 0;

    // The last texts looked up: a cell's text is measured twice and then
    // drawn, and the board alternates two texts.
    struct Recent {
        const Key* key = nullptr;
        const TGlyphs* glyphs = nullptr;
    };
    std::array<Recent, 2> recent_{};
};

} // namespace toolkit
