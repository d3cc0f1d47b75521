#include "toolkit/canvas/TCanvas.h"

#include "toolkit/canvas/PixelColor.h"
#include "toolkit/canvas/RowFills.h"
#include "toolkit/canvas/TGlyphCache.h"
#include "toolkit/canvas/TLineRasteriser.h"
#include "toolkit/canvas/TSpanFill.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace toolkit {

TCanvas::TCanvas()
    : lines_(std::make_unique<TLineRasteriser>()), fills_(std::make_unique<TSpanFill>()),
      glyphs_(std::make_unique<TGlyphCache>())
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi_ = qRound(screen->logicalDotsPerInch());
    }
}

TCanvas::~TCanvas() = default;

void TCanvas::createPicture(int width, int height)
{
    picture_.create(width, height);
    redraw_.drop();
    // All of it for the screen, though nothing is drawn on it yet.
    changed_ = picture_.rect();
}

void TCanvas::growPicture(int width, int height)
{
    const int oldWidth = picture_.width();
    const int oldHeight = picture_.height();
    picture_.grow(width, height);
    if (redraw_.active()) {
        // Growing in the middle of a redraw, which is rare: the screen is
        // shown all of it again.
        redraw_.drop();
        changed_ = picture_.rect();
    }
    // The new white strips on the right and at the bottom, for the screen:
    // the picture knows where it is not its background.
    for (const QRect strip : {QRect(oldWidth, 0, picture_.width() - oldWidth, picture_.height()),
                              QRect(0, oldHeight, picture_.width(), picture_.height() - oldHeight)})
        if (!strip.isEmpty())
            changed_ |= strip;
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
    const TLineRasteriser::TBounds box = TLineRasteriser::bounds(from, penPos_, penWidth_);
    noteChanged(box.left, box.top, box.right, box.bottom);
    lines_->draw(picture_.rows(), from, penPos_, penWidth_, toRgb32(penColor_), penMode_);
}

void TCanvas::fillRect(const QRect& rect)
{
    if (picture_.isNull() || brushStyle_ == TBrushStyle::Clear)
        return;
    // From the corners: QRect's width and height are ints, which a rectangle
    // across the 32-bit plane overflows.
    fillBox(rect.left(), rect.top(), int64_t{rect.right()} + 1, int64_t{rect.bottom()} + 1);
}

void TCanvas::fillBox(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    if (!clipToPicture(left, top, right, bottom))
        return;
    const uint32_t brush = toRgb32(brushColor_);
    const bool solid = brushStyle_ == TBrushStyle::Solid;
    const TPicture::TRows rows = picture_.rows();
    if (solid && left == 0 && right == rows.width && top == 0 && bottom == rows.height) {
        clearTo(brush); // the surface's Clear
        return;
    }
    noteChanged(left, top, right, bottom);
    if (solid && left == 0 && right == rows.width && rows.gapless()) {
        // Whole rows of a gapless picture are one block.
        fillRow(rows.row(top), (bottom - top) * right, brush);
        return;
    }
    for (int64_t y = top; y < bottom; ++y) {
        uint32_t* row = rows.row(y);
        if (solid)
            fillRow(row + left, right - left, brush);
        else
            hatchRow(row, static_cast<int>(y), static_cast<int>(left), static_cast<int>(right), brush);
    }
}

void TCanvas::clearTo(uint32_t rgb32)
{
    if (rgb32 == picture_.background() && changed_ != picture_.rect()) {
        // A redraw begins: what the screen shows is kept, to be compared
        // with what the redraw leaves. Without room for that copy, the
        // screen is told of the whole picture, as for any other Clear.
        if (!redraw_.keep(picture_, changed_))
            changed_ = picture_.rect();
    } else {
        // Another colour, or nothing of the picture shown yet (a redraw
        // before the first paint): the screen is told of all of it, and a
        // copy to compare with would tell no less.
        redraw_.drop();
        changed_ = picture_.rect();
    }
    picture_.clear(rgb32);
}

void TCanvas::showAllAgain()
{
    redraw_.drop();
    changed_ = picture_.rect();
}

QRegion TCanvas::takeChangedRegion()
{
    const QRect changed = std::exchange(changed_, QRect());
    if (redraw_.active())
        return redraw_.compare(picture_);
    return changed;
}

void TCanvas::floodFill(int x, int y, TColor color, TFillStyle style)
{
    if (picture_.isNull() || brushStyle_ == TBrushStyle::Clear)
        return;
    if (x < 0 || x >= picture_.width() || y < 0 || y >= picture_.height())
        return;
    const QRect filled = fills_->fill(picture_.rows(), x, y, toRgb32(color), style, toRgb32(brushColor_),
                                      brushStyle_ == TBrushStyle::Solid);
    if (!filled.isEmpty()) {
        // Its runs were held as it went: the box, which may take in much
        // that it did not reach, is not.
        changed_ |= filled;
        picture_.haveFilled(filled);
    }
}

void TCanvas::textOut(int x, int y, const std::string& text)
{
    if (picture_.isNull())
        return;
    const int pixelSize = fontPixelSize();
    if (pixelSize <= 0 || !hasFontSupport())
        return;
    const TGlyphCache::TGlyphs& glyphs = glyphs_->lookup(text, pixelSize);
    if (brushStyle_ != TBrushStyle::Clear) {
        // The text box, solid whatever the brush's style; its far corner is
        // worked out in 64 bits, as the text may sit at the end of 32.
        const TBrushStyle style = brushStyle_;
        brushStyle_ = TBrushStyle::Solid;
        fillBox(x, y, int64_t{x} + glyphs.advance, int64_t{y} + glyphs.height);
        brushStyle_ = style;
    }
    const int64_t maskX = int64_t{x} + glyphs.maskLeft;
    const int64_t maskY = int64_t{y} + glyphs.maskTop;
    noteChanged(maskX, maskY, maskX + glyphs.maskWidth, maskY + glyphs.maskHeight);
    TGlyphCache::blend(picture_.rows(), x, y, glyphs, toRgb32(fontColor_));
}

QFont TCanvas::font() const
{
    const int pixelSize = fontPixelSize();
    return TGlyphCache::fontFor(pixelSize > 0 ? pixelSize : 1);
}

int TCanvas::textWidth(const std::string& text) const
{
    const int pixelSize = fontPixelSize();
    if (pixelSize <= 0 || !hasFontSupport())
        return 0;
    return glyphs_->lookup(text, pixelSize).advance;
}

int TCanvas::textHeight(const std::string& text) const
{
    const int pixelSize = fontPixelSize();
    if (pixelSize <= 0 || !hasFontSupport())
        return 0;
    return glyphs_->lookup(text, pixelSize).height;
}

TColor TCanvas::pixel(int x, int y) const
{
    return picture_.pixel(x, y);
}

QRect TCanvas::clipRect() const
{
    return picture_.rect();
}

bool TCanvas::clipToPicture(int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) const
{
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, picture_.width());
    bottom = std::min<int64_t>(bottom, picture_.height());
    return left < right && top < bottom;
}

void TCanvas::noteChanged(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    if (!clipToPicture(left, top, right, bottom))
        return;
    const QRect box(QPoint(static_cast<int>(left), static_cast<int>(top)),
                    QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
    changed_ |= box;
    picture_.willDraw(box);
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
