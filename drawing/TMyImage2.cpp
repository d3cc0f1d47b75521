/*
 * An image control that maps world coordinates onto canvas pixels and draws there. A world point
 * goes through the 2 by 3 Matrix, is scaled by UnitSize and placed relative to the pixel Origin
 * with the vertical axis flipped, and PixelToWorld undoes these steps in reverse. Each W-suffixed
 * drawing call converts through toPixel and then calls the canvas, so a change to Origin, UnitSize
 * or Matrix applies from the next call on.
 */
#include "drawing/TMyImage2.h"

#include "base/CheckedMath.h"
#include "toolkit/widgets/TAlign.h"

using namespace base;
using namespace toolkit;

TMyImage2::TMyImage2(QWidget* AOwner)
    : TImage(AOwner) // AOwner becomes the parent here
{
    setAlign(this, TAlign::Client);
    // Origin is the centre of the size the Client alignment gave the control; for example, 910 by
    // 535 gives (455, 267).
    Origin = {width() / 2, height() / 2};
    UnitSize = 60;
    // The first use of the canvas: it makes the picture at the aligned size.
    SetFontSize(12);
    ResetMatrix();
}

void TMyImage2::SetPenColor(TColor Color) { canvas().setPenColor(Color); }
void TMyImage2::SetPenMode(TPenMode Mode) { canvas().setPenMode(Mode); }
void TMyImage2::SetPenWidth(int Width) { canvas().setPenWidth(Width); }
void TMyImage2::SetBrushColor(TColor Color) { canvas().setBrushColor(Color); }
void TMyImage2::SetBrushStyle(TBrushStyle Style) { canvas().setBrushStyle(Style); }
void TMyImage2::SetFontSize(int Size) { canvas().setFontSize(Size); }
void TMyImage2::SetFontColor(TColor Color) { canvas().setFontColor(Color); }

void TMyImage2::Clear(TColor Color)
{
    TCanvas& c = canvas();
    const TColor oldColor = c.brushColor();
    const TBrushStyle oldStyle = c.brushStyle();
    c.setBrushColor(Color);
    c.setBrushStyle(TBrushStyle::Solid);
    c.fillRect(c.clipRect());
    c.setBrushColor(oldColor);
    c.setBrushStyle(oldStyle);
}

void TMyImage2::SetOrigin(int32_t X, int32_t Y) { Origin = {X, Y}; }

void TMyImage2::MoveOrigin(int32_t DX, int32_t DY)
{
    // Both sums first, so an overflow leaves the origin as it was.
    const TPixelPoint moved{checkedAdd(Origin.X, DX), checkedAdd(Origin.Y, DY)};
    Origin = moved;
}

void TMyImage2::SetUnitSize(int32_t N) { UnitSize = N; }

void TMyImage2::ResetMatrix()
{
    // Identity in the linear part and zero translation, so one world unit is UnitSize pixels along
    // each axis.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            Matrix[i][j] = i == j ? 1.0 : 0.0;
}

void TMyImage2::ScaleAxes(double SX, double SY)
{
    // Column 3 is scaled too, so the translation grows with its axis.
    for (int j = 1; j <= 3; ++j) {
        Matrix[1][j] = checkedFinite(Matrix[1][j] * SX);
        Matrix[2][j] = checkedFinite(Matrix[2][j] * SY);
    }
}

void TMyImage2::WorldToPixel(double X, double Y, int32_t& PX, int32_t& PY) const
{
    const auto& m = Matrix;
    const double u = UnitSize;
    const double h = checkedFinite(u * (m[1][1] * X + m[1][2] * Y + m[1][3]) + Origin.X);
    // Subtracted from Origin.Y because pixel rows grow downwards while world Y grows upwards. With
    // the identity, UnitSize 60 and Origin (455, 267), world (1, 2) gives h = 515 and v = 147.
    const double v = checkedFinite(Origin.Y - u * (m[2][1] * X + m[2][2] * Y + m[2][3]));
    const int32_t x = roundHalfEven32(h);
    const int32_t y = roundHalfEven32(v);
    // Both outputs are written only after both roundings, so a fault in either leaves PX and PY as
    // they were.
    PX = x;
    PY = y;
}

void TMyImage2::PixelToWorld(int32_t PX, int32_t PY, double& X, double& Y) const
{
    const auto& m = Matrix;
    // Cramer's rule on the 2 by 2 linear part; d is zero for a singular matrix, and the quotients
    // below go through checkedDivide.
    const double d = checkedFinite(m[1][1] * m[2][2] - m[1][2] * m[2][1]);
    // Reverses WorldToPixel: with the numbers above, pixel (515, 147) gives u1 = 1 and v1 = 2,
    // hence world (1, 2).
    const double u1 = checkedDivide(checkedSub(PX, Origin.X), UnitSize) - m[1][3];
    const double v1 = checkedDivide(checkedSub(Origin.Y, PY), UnitSize) - m[2][3];
    const double x = checkedDivide(checkedFinite(m[2][2] * u1 - m[1][2] * v1), d);
    const double y = checkedDivide(checkedFinite(m[1][1] * v1 - m[2][1] * u1), d);
    X = x;
    Y = y;
}

TPixelPoint TMyImage2::toPixel(double X, double Y) const
{
    TPixelPoint p;
    WorldToPixel(X, Y, p.X, p.Y);
    return p;
}

void TMyImage2::MoveToW(double X, double Y)
{
    const TPixelPoint p = toPixel(X, Y);
    canvas().moveTo(p.X, p.Y);
}

void TMyImage2::LineToW(double X, double Y)
{
    const TPixelPoint p = toPixel(X, Y);
    canvas().lineTo(p.X, p.Y);
}

void TMyImage2::FloodFillW(TColor Color, TFillStyle FillStyle, double X, double Y)
{
    const TPixelPoint p = toPixel(X, Y);
    canvas().floodFill(p.X, p.Y, Color, FillStyle);
}

void TMyImage2::FillAtW(TFillStyle FillStyle, double X, double Y)
{
    const TPixelPoint p = toPixel(X, Y);
    TCanvas& c = canvas();
    const TColor color = FillStyle == TFillStyle::Border ? c.penColor() : c.pixel(p.X, p.Y);
    c.floodFill(p.X, p.Y, color, FillStyle);
}

void TMyImage2::FrameRectW(double X1, double X2, double Y1, double Y2)
{
    // The path closes at (X1, Y1), which is where the pen is left.
    MoveToW(X1, Y1);
    LineToW(X1, Y2);
    LineToW(X2, Y2);
    LineToW(X2, Y1);
    LineToW(X1, Y1);
}

void TMyImage2::FillRectW(double X1, double X2, double Y1, double Y2)
{
    // The fill stops only at a frame in a colour nothing else uses, so marks
    // in the pen colour already inside the rectangle are painted over
    // instead of stopping the fill.
    TCanvas& c = canvas();
    // XOR with 3 flips the colour's two low bits, so the temporary frame differs from the pen
    // colour. The same XOR below restores the pen exactly, and the second frame redraws the border
    // in it.
    c.setPenColor(c.penColor() ^ 3);
    FrameRectW(X1, X2, Y1, Y2);
    FillAtW(TFillStyle::Border, (X1 + X2) / 2, (Y1 + Y2) / 2);
    c.setPenColor(c.penColor() ^ 3);
    FrameRectW(X1, X2, Y1, Y2);
}

void TMyImage2::TextOutW(int8_t HAlign, int8_t VAlign, double X, double Y, const std::string& S)
{
    const auto [px, py] = toPixel(X, Y);
    TCanvas& c = canvas();
    const int32_t w = c.textWidth(S);
    const int32_t h = c.textHeight(S);
    const int32_t ha = HAlign;
    const int32_t va = VAlign;

    int32_t left = 0;
    // Example: px = 100, w = 40 and HAlign = -5 give left = 55, so the text ends 5 pixels left of
    // the point.
    if (ha == 0)
        left = checkedSub(px, w / 2);
    else if (ha > 0)
        left = checkedAdd(px, ha);
    else
        left = checkedAdd(checkedSub(px, w), ha);

    int32_t top = 0;
    // A positive VAlign puts the text's bottom VAlign pixels above py; a negative one puts its top
    // that many pixels below.
    if (va == 0)
        top = checkedSub(py, h / 2);
    else if (va > 0)
        top = checkedSub(checkedSub(py, h), va);
    else
        top = checkedSub(py, va);

    c.textOut(left, top, S);
}
