#pragma once
// The flood fill as its definition reads, to check the canvas's fills
// against: a breadth-first walk over a plain copy of the pixels.
#include "toolkit/canvas/CanvasStyles.h"
#include "toolkit/canvas/Colors.h"

#include <cstddef>
#include <queue>
#include <utility>
#include <vector>

// The fill as its definition reads: the 4-connected region of the seed in
// the picture as it was, then every pixel of it painted by the brush (a
// hatched brush only on its lines, (x - y) mod 8 = 0 or (x + y) mod 8 = 7).
inline std::vector<toolkit::TColor> referenceFill(std::vector<toolkit::TColor> pixels, int w, int h, int sx, int sy,
                                                  toolkit::TColor color, toolkit::TFillStyle style,
                                                  toolkit::TBrushStyle brush, toolkit::TColor brushColor)
{
    using namespace toolkit;
    auto inside = [&](TColor p) { return style == TFillStyle::Border ? p != color : p == color; };
    if (brush == TBrushStyle::Clear || sx < 0 || sy < 0 || sx >= w || sy >= h
        || !inside(pixels[static_cast<std::size_t>(sy * w + sx)]))
        return pixels;
    std::vector<bool> region(pixels.size());
    std::queue<std::pair<int, int>> todo;
    region[static_cast<std::size_t>(sy * w + sx)] = true;
    todo.push({sx, sy});
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                continue;
            const auto i = static_cast<std::size_t>(ny * w + nx);
            if (!region[i] && inside(pixels[i])) {
                region[i] = true;
                todo.push({nx, ny});
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool onHatch = ((x - y) & 7) == 0 || ((x + y) & 7) == 7;
            if (region[static_cast<std::size_t>(y * w + x)] && (brush == TBrushStyle::Solid || onHatch))
                pixels[static_cast<std::size_t>(y * w + x)] = brushColor;
        }
    }
    return pixels;
}
