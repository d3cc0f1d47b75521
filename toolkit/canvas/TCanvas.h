#pragma once
// Drawing on a 32-bit picture with the pen, brush and font model the game
// relies on: raster pen modes, solid / clear / diagonal cross-hatch brushes,
// border and surface flood fills, and text sized in points. Nothing is
// antialiased except glyphs, so bounded fills meet exact colours.
// The canvas is the painter: it converts the colours, clips to the picture
// and hands the rows to its parts, the line rasteriser, the span fill and
// the glyph cache, each in its own file beside this one.
#include "toolkit/canvas/CanvasStyles.h"
#include "toolkit/canvas/Colors.h"
#include "toolkit/canvas/TPicture.h"
#include "toolkit/canvas/TRedrawChanges.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace toolkit {

class TGlyphCache;
class TLineRasteriser;
class TSpanFill;

class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The picture the canvas draws on (QImage::Format_RGB32). Null until
    // the owning image control makes it.
    // Every page of it held first, so reading all of it costs the memory
    // of all of it: the screen asks for the part it shows instead.
    const QImage& picture() const { return picture_.image(); }
    // The picture for the screen to show `area` of, from now on counted as
    // shown: kept in memory, where what was never shown is given back.
    const QImage& showPicture(const QRect& area) { return picture_.show(area); }
    // Whether the picture lives in pages that a Clear gives back, and how
    // many of the system's pages hold its pixels now.
    bool pictureInPages() const { return picture_.paged(); }
    size_t heldPicturePages() const { return picture_.heldPages(); }
    int pictureWidth() const { return picture_.width(); }
    int pictureHeight() const { return picture_.height(); }
    bool hasPicture() const { return !picture_.isNull(); }
    // Makes a white picture of the given size, replacing any other.
    void createPicture(int width, int height);
    // Grows the picture to at least the given size, keeping what is drawn;
    // the new area is white. Never shrinks.
    void growPicture(int width, int height);

    TColor penColor() const { return penColor_; }
    void setPenColor(TColor color) { penColor_ = color; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width) { penWidth_ = width; }
    TPenMode penMode() const { return penMode_; }
    void setPenMode(TPenMode mode) { penMode_ = mode; }
    QPoint penPos() const { return penPos_; }

    TColor brushColor() const { return brushColor_; }
    void setBrushColor(TColor color) { brushColor_ = color; }
    TBrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(TBrushStyle style) { brushStyle_ = style; }

    // Font size in points; pixel height = size * logical dpi / 72, rounded.
    int fontSize() const { return fontSize_; }
    void setFontSize(int points);
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor color) { fontColor_ = color; }
    // The dots per inch used to turn points into pixels (the screen's
    // logical dpi when the canvas was made; 96 when there is no screen).
    int dotsPerInch() const { return dpi_; }
    // The font text is drawn with at the current size (needs a GUI
    // application; at size 0 nothing is drawn and this has 1 pixel).
    QFont font() const;

    void moveTo(int x, int y);
    // A line from the pen position to (x, y), excluding the end pixel for a
    // one-pixel pen, combined with the picture by the pen mode.
    void lineTo(int x, int y);
    // Fills the rectangle (right and bottom edges excluded) with the brush.
    void fillRect(const QRect& rect);
    // fsBorder: spreads from (x, y) until pixels of `color`;
    // fsSurface: covers the connected pixels that have `color`.
    // A seed outside the picture, or on a pixel that already stops the
    // fill, changes nothing. A clear brush fills nothing.
    void floodFill(int x, int y, TColor color, TFillStyle style);

    // Text in UTF-8 with its top-left corner at (x, y); the background is
    // the brush colour unless the brush is clear.
    void textOut(int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;
    int textHeight(const std::string& text) const;

    // The colour at (x, y), or clInvalid outside the picture.
    TColor pixel(int x, int y) const;
    QRect clipRect() const;

    // The parts of the picture that drawing has changed since this was last
    // taken, and from then on nothing: what the screen must be shown again.
    // Empty when nothing changed. After a Clear to the colour the picture
    // was last cleared to, only what ends up different counts: a whole
    // redraw that changes three cells gives those three.
    QRegion takeChangedRegion();
    // The screen will be shown all of the picture again, whatever changes
    // (a resize repaints the whole widget): a redraw before then keeps no
    // copy to compare with.
    void showAllAgain();
    // The box of all of it.
    QRect takeChanged() { return takeChangedRegion().boundingRect(); }

private:
    // The font's height in pixels for the current size and dpi.
    int fontPixelSize() const;
    static bool hasFontSupport();
    // Fills [left, right) by [top, bottom), clipped to the picture, with
    // the brush (not clear).
    void fillBox(int64_t left, int64_t top, int64_t right, int64_t bottom);
    // The whole picture one colour.
    void clearTo(uint32_t rgb32);
    // Clamps [left, right) by [top, bottom) to the picture; false when
    // nothing of it is left.
    bool clipToPicture(int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) const;
    // Columns [left, right) of rows [top, bottom) may have changed: added,
    // clipped to the picture, to what takeChanged() gives. Every drawing
    // call reports here whatever it paints.
    void noteChanged(int64_t left, int64_t top, int64_t right, int64_t bottom);

    TPicture picture_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TPenMode penMode_ = TPenMode::Copy;
    QPoint penPos_{0, 0};
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::Solid;
    int fontSize_ = 8;
    TColor fontColor_ = clBlack;
    int dpi_ = 96;
    std::unique_ptr<TLineRasteriser> lines_;
    std::unique_ptr<TSpanFill> fills_;
    std::unique_ptr<TGlyphCache> glyphs_;
    QRect changed_;
    TRedrawChanges redraw_;
};

} // namespace toolkit
