#pragma once
// A cell's square in the drawing surface's pixels, as the surface's world
// map puts it now.
#include "drawing/TMyImage2.h"
#include "game/CellGeometry.h"

#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace render {

inline QRect cellPixelSquare(const TMyImage2& image, game::TCellIndex cell)
{
    const game::TCellSquare s = game::cellSquare(cell);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    image.WorldToPixel(s.Left, s.Top, left, top);
    image.WorldToPixel(s.Right, s.Bottom, right, bottom);
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
}

} // namespace render
