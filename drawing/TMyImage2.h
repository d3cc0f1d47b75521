#pragma once
// An image control that draws in world coordinates: a point goes through a
// 2 by 3 affine matrix, a scale in pixels per unit and a pixel origin to the
// canvas, and a pixel comes back through the inverse.
#include "base/CheckedArray.h"
#include "drawing/TPixelPoint.h"
#include "toolkit/canvas/Colors.h"
#include "toolkit/canvas/TCanvas.h"
#include "toolkit/widgets/TImage.h"

#include <cstdint>
#include <string>

// Row 1 is the horizontal position, row 2 the vertical one (upwards);
// column 3 is the translation. Indexed from 1.
using TMatrix2x3 = base::TCheckedArray<base::TCheckedArray<double, 3, 1>, 2, 1>;

class TMyImage2 : public toolkit::TImage {
    Q_OBJECT
public:
    // Fills AOwner's client area; the picture is made here, at that size.
    explicit TMyImage2(QWidget* AOwner);

    TPixelPoint Origin;
    int32_t UnitSize = 0;
    TMatrix2x3 Matrix{};

    void SetPenColor(toolkit::TColor Color);
    void SetPenMode(toolkit::TPenMode Mode);
    void SetPenWidth(int Width);
    void SetBrushColor(toolkit::TColor Color);
    void SetBrushStyle(toolkit::TBrushStyle Style);
    void SetFontSize(int Size);
    void SetFontColor(toolkit::TColor Color);
    // Fills the whole picture with Color; the brush is left as it was.
    void Clear(toolkit::TColor Color);

    void SetOrigin(int32_t X, int32_t Y);
    void MoveOrigin(int32_t DX, int32_t DY);
    void SetUnitSize(int32_t N);
    void ResetMatrix();
    void ScaleAxes(double SX, double SY);

    void WorldToPixel(double X, double Y, int32_t& PX, int32_t& PY) const;
    void PixelToWorld(int32_t PX, int32_t PY, double& X, double& Y) const;

    void MoveToW(double X, double Y);
    void LineToW(double X, double Y);
    void FloodFillW(toolkit::TColor Color, toolkit::TFillStyle FillStyle, double X, double Y);
    // The border is the pen colour; the surface is the seed pixel's colour.
    void FillAtW(toolkit::TFillStyle FillStyle, double X, double Y);
    void FrameRectW(double X1, double X2, double Y1, double Y2);
    // A rectangle framed in the pen colour and filled with the brush.
    void FillRectW(double X1, double X2, double Y1, double Y2);
    // HAlign / VAlign in pixels: 0 centres, positive puts the text right of /
    // above the point by that much, negative left of / below it.
    void TextOutW(int8_t HAlign, int8_t VAlign, double X, double Y, const std::string& S);

private:
    // WorldToPixel as one value, for the drawing operations.
    TPixelPoint toPixel(double X, double Y) const;
};
