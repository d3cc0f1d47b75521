#include "render/TBoardRenderer.h"

#include "drawing/MyImageU.h"
#include "game/CellGeometry.h"
#include "toolkit/canvas/Colors.h"

#include <array>
#include <cstdio>
#include <string>

namespace render {

using namespace game;
using namespace toolkit;

namespace {

// Tint by the down-left diagonal class K1 = (R + C + 1) mod 3.
constexpr std::array<TColor, 3> kDownLeftTints = {
    0xC0C0FF, // light red
    0xFFC0C0, // light blue
    0xC0FFC0, // light green
};

// Hatch colour by the down-right diagonal class K2 = (2R + C) mod 3.
constexpr std::array<TColor, 3> kDownRightHatches = {clRed, clBlue, clLime};

// Peg colour by K0 = (R mod 2) * 2 + (C mod 2).
constexpr std::array<TColor, 4> kPegColours = {clMaroon, clGreen, clNavy, clPurple};

constexpr const char* kPegGlyph = "●";

// The index as "%2d" writes it, without the cost of formatting: every cell
// draws it.
std::string indexDigits(int index)
{
    if (index < 0 || index > 99) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%2d", index);
        return digits;
    }
    const char tens = index >= 10 ? static_cast<char>('0' + index / 10) : ' ';
    return {tens, static_cast<char>('0' + index % 10)};
}

} // namespace

void TBoardRenderer::DrawCell(TMyImage2& image, TCellIndex I, TCellLook look) const
{
    const int r = rowOf(I);
    const int c = columnOf(I);
    const TCellSquare square = cellSquare(I);
    const TWorldPoint centre = cellCentre(I);

    image.SetBrushColor(clWhite);
    image.SetBrushStyle(TBrushStyle::Solid);
    image.SetPenColor(clBlack);
    image.SetPenWidth(3);
    // The fill stops at its temporary frame, not at black, so it covers the
    // old peg and digits too.
    image.FillRectW(square.Right, square.Left, square.Bottom, square.Top);

    if (options_.downLeftCells) {
        image.SetBrushStyle(TBrushStyle::Solid);
        image.SetBrushColor(kDownLeftTints[(r + c + 1) % 3]);
        image.FloodFillW(clBlack, TFillStyle::Border, centre.X, centre.Y);
    }
    if (options_.downRightCells) {
        image.SetBrushStyle(TBrushStyle::DiagCross);
        image.SetBrushColor(kDownRightHatches[(2 * r + c) % 3]);
        image.FloodFillW(clBlack, TFillStyle::Border, centre.X, centre.Y);
    }

    image.SetBrushStyle(TBrushStyle::Clear);
    if (board_[I] == TCellState::csPeg) {
        TColor colour = clNavy;
        if (look == TCellLook::Highlighted)
            colour = clRed;
        else if (options_.pegParity)
            colour = kPegColours[(r % 2) * 2 + (c % 2)];
        image.SetFontColor(colour);
        image.TextOutW(0, 0, centre.X, centre.Y, kPegGlyph);
    }

    const int size = image.canvas().fontSize();
    image.SetFontSize(size / 3);
    image.SetFontColor(clBlack);
    image.TextOutW(3, -3, square.Left, square.Top, indexDigits(I));

    image.SetFontSize(size);
    image.SetBrushStyle(TBrushStyle::Solid);
}

void TBoardRenderer::RedrawBoard(TMyImage2& image) const
{
    image.Clear(clOlive);
    for (int i = kFirstPlayableCell; i <= kLastPlayableCell; ++i)
        if (board_[i] != TCellState::csOutside)
            DrawCell(image, static_cast<TCellIndex>(i), TCellLook::Normal);
}

} // namespace render
