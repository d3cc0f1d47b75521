#pragma once
// Lines on the picture: one pixel wide, or a round pen of any width swept
// along the line. Only what can touch the picture is worked out, so a line
// or a pen far larger than the picture costs no more than one across it.
#include "toolkit/canvas/CanvasStyles.h"
#include "toolkit/canvas/TPicture.h"

#include <QPoint>

#include <cstdint>
#include <vector>

namespace toolkit {

class TLineRasteriser {
public:
    // The line from `from` to `to` combined with the picture by the pen
    // mode, pen being an RGB32 pixel. A pen of width 1 or less leaves out
    // the end pixel; a wider one is a disc of that diameter swept along the
    // line, both ends included, and each pixel it covers is combined once.
    void draw(const TPicture::TRows& rows, QPoint from, QPoint to, int width, uint32_t pen, TPenMode mode);

    // The pixels draw() may cover, columns [left, right) of rows [top,
    // bottom): a wide pen's disc reaches from -(w / 2) to w - 1 - w / 2
    // about each point, and the line stays between its ends' discs.
    struct TBounds {
        int64_t left;
        int64_t top;
        int64_t right;
        int64_t bottom;
    };
    static TBounds bounds(QPoint from, QPoint to, int width);

    // Slanted lines of pens up to this width sweep the disc from point to
    // point of the line; wider pens sweep it along the exact segment, which
    // differs from that only at the edge pixels and needs one interval per
    // row of the picture however long the line and wide the pen.
    static constexpr int widestSteppedPen = 1024;

    // One row of the pen's disc: the columns it covers, relative to the
    // line point.
    struct TDiscRow {
        int64_t left;
        int64_t right;
    };

private:
    // The picture with the pen's colour and mode, for one call.
    struct TStroke {
        const TPicture::TRows& rows;
        uint32_t pen;
        TPenMode mode;
        // Combines [left, right] of row y, clipped to the picture.
        void run(int64_t y, int64_t left, int64_t right) const;
    };

    static void thinLine(const TStroke& s, QPoint from, QPoint to);
    static void levelLine(const TStroke& s, int width, int x0, int x1, int y);
    static void uprightLine(const TStroke& s, int width, int x, int y0, int y1);
    void steppedLine(const TStroke& s, int width, QPoint from, QPoint to);
    static void bandLine(const TStroke& s, int width, QPoint from, QPoint to);

    // A stepped line's disc and its run on each row, kept between calls so
    // a frame of many lines allocates once.
    std::vector<TDiscRow> disc_;
    std::vector<int64_t> runLeft_;
    std::vector<int64_t> runRight_;
};

} // namespace toolkit
