// A developer check for changes to the canvas that must not change a pixel:
// renders a fixed set of scenes (the board at several zooms with every
// colouring, the chosen peg, lines of several widths in every pen mode, every
// fill style and brush, text at several sizes and alignments, Clear) and
// prints one hash per scene. Run it before and after a change and diff the
// two outputs; the hashes themselves mean nothing beyond this machine's
// fonts, so they are not kept anywhere.
#include "drawing/MyImageU.h"
#include "game/StartPositions.h"
#include "render/TBoardRenderer.h"

#include <QApplication>
#include <QWidget>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

using namespace toolkit;

namespace {

// FNV-1a over the picture's pixels, row by row, and over any numbers a scene
// measured.
class Hash {
public:
    void add(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 0x100000001B3ull;
        }
    }
    void add(int64_t n) { add(&n, sizeof n); }
    void add(const QImage& picture)
    {
        add(picture.width());
        add(picture.height());
        for (int y = 0; y < picture.height(); ++y)
            add(picture.constScanLine(y), static_cast<size_t>(picture.width()) * 4);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xCBF29CE484222325ull;
};

int scenes = 0;

void report(const std::string& name, const Hash& hash)
{
    std::printf("%-48s %016" PRIx64 "\n", name.c_str(), hash.value());
    ++scenes;
}

void report(const std::string& name, const QImage& picture)
{
    Hash hash;
    hash.add(picture);
    report(name, hash);
}

// A drawing surface on a hidden parent of the given size.
struct Surface {
    Surface(int width, int height)
    {
        parent.resize(width, height);
        image = new TMyImage(&parent); // owned by parent
    }
    QWidget parent;
    TMyImage* image = nullptr;
};

void boardScenes()
{
    for (const int position : {0, 3, 5}) {
        for (const int zoom : {8, 20, 33, 40}) {
            for (int colouring = 0; colouring < 8; ++colouring) {
                Surface s(zoom * 20 + 50, zoom * 20 + 10);
                TMyImage& image = *s.image;
                image.SetUnitSize(zoom);
                image.SetFontSize(zoom);
                image.ScaleAxes(1, -1);
                image.SetOrigin(zoom * 10 + 25, zoom * 10 + 5);
                const game::TBoardCells board = game::StartPositions[position];
                render::TColouringOptions options;
                options.pegParity = (colouring & 1) != 0;
                options.downLeftCells = (colouring & 2) != 0;
                options.downRightCells = (colouring & 4) != 0;
                const render::TBoardRenderer renderer(board, options);
                renderer.RedrawBoard(image);
                const std::string name = "board p" + std::to_string(position) + " zoom " + std::to_string(zoom)
                    + " colouring " + std::to_string(colouring);
                report(name, image.picture());
                // The chosen peg, then the same cell back to normal.
                renderer.DrawCell(image, 34, game::TCellLook::Highlighted);
                report(name + " chosen", image.picture());
                renderer.DrawCell(image, 34, game::TCellLook::Normal);
                report(name + " unchosen", image.picture());
            }
        }
    }
}

// A background of two colours and a stripe, so every pen mode shows.
void lineBackground(TCanvas& canvas)
{
    canvas.createPicture(72, 56);
    canvas.setBrushStyle(TBrushStyle::Solid);
    canvas.setBrushColor(0x336699);
    canvas.fillRect(QRect(0, 0, 36, 56));
    canvas.setBrushColor(0x0F0FF0);
    canvas.fillRect(QRect(10, 20, 50, 9));
}

void lineScenes()
{
    struct Segment {
        int x0, y0, x1, y1;
    };
    // Level, upright, both diagonals, shallow and steep both ways, a point,
    // and lines that run in from far off the picture or pass by it.
    constexpr Segment segments[] = {
        {4, 4, 60, 4},      {60, 8, 4, 8},      {6, 2, 6, 50},     {12, 50, 12, 2},    {2, 2, 50, 50},
        {60, 3, 10, 53},    {5, 40, 66, 31},    {66, 45, 3, 36},   {40, 2, 47, 54},    {50, 54, 44, 1},
        {30, 30, 30, 30},   {-500, 20, 90, 25}, {20, -900, 25, 70}, {-60, -60, 130, 120}, {80, -10, 80, 70},
        {-10, 60, 90, 60},  {71, 0, 0, 55},     {1, 1, 2, 1},      {1, 1, 1, 2},       {3, 45, 9, 44},
    };
    constexpr TPenMode modes[] = {TPenMode::Copy, TPenMode::Xor, TPenMode::Not, TPenMode::Merge, TPenMode::Mask};
    constexpr const char* modeNames[] = {"copy", "xor", "not", "merge", "mask"};
    for (const int width : {0, 1, 2, 3, 4, 7, 33, 40}) {
        for (size_t m = 0; m < std::size(modes); ++m) {
            TCanvas canvas;
            lineBackground(canvas);
            canvas.setPenWidth(width);
            canvas.setPenMode(modes[m]);
            canvas.setPenColor(0x5A3CC3);
            Hash hash;
            for (const Segment& s : segments) {
                canvas.moveTo(s.x0, s.y0);
                canvas.lineTo(s.x1, s.y1);
                hash.add(canvas.penPos().x());
                hash.add(canvas.penPos().y());
            }
            // A closed frame, as the cells are drawn.
            canvas.moveTo(20, 14);
            canvas.lineTo(20, 40);
            canvas.lineTo(52, 40);
            canvas.lineTo(52, 14);
            canvas.lineTo(20, 14);
            hash.add(canvas.picture());
            report("lines width " + std::to_string(width) + " " + modeNames[m], hash);
        }
    }
}

// Random blocks of four colours with a frame, so fills meet walls, pockets
// and runs that turn back on themselves.
void fillBackground(TCanvas& canvas, uint32_t seed)
{
    std::mt19937 rng(seed);
    constexpr std::array<TColor, 4> colours = {clWhite, clBlack, clRed, clLime};
    canvas.createPicture(150, 97);
    canvas.setBrushStyle(TBrushStyle::Solid);
    for (int i = 0; i < 120; ++i) {
        canvas.setBrushColor(colours[rng() % colours.size()]);
        const int x = static_cast<int>(rng() % 150);
        const int y = static_cast<int>(rng() % 97);
        const bool wide = (rng() & 1) != 0;
        canvas.fillRect(QRect(x, y, wide ? 1 + static_cast<int>(rng() % 60) : 1,
                              wide ? 1 : 1 + static_cast<int>(rng() % 40)));
    }
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(3);
    canvas.moveTo(20, 10);
    canvas.lineTo(130, 15);
    canvas.lineTo(125, 85);
    canvas.lineTo(25, 80);
    canvas.lineTo(20, 10);
}

void fillScenes()
{
    constexpr TFillStyle styles[] = {TFillStyle::Border, TFillStyle::Surface};
    constexpr TBrushStyle brushes[] = {TBrushStyle::Solid, TBrushStyle::Clear, TBrushStyle::DiagCross};
    constexpr const char* brushNames[] = {"solid", "clear", "hatch"};
    for (const uint32_t seed : {1u, 2u, 3u}) {
        for (const TFillStyle style : styles) {
            for (size_t b = 0; b < std::size(brushes); ++b) {
                TCanvas canvas;
                fillBackground(canvas, seed);
                canvas.setBrushStyle(brushes[b]);
                // Several seeds in turn, each on the picture the last left.
                struct Fill {
                    QPoint seed;
                    TColor key;
                    TColor brush;
                };
                const Fill fills[] = {
                    {{70, 45}, clBlack, clBlue},  {{2, 2}, clRed, clYellow},  {{149, 96}, clWhite, clBlack},
                    {{100, 30}, clLime, clRed},   {{-1, 5}, clBlack, clBlue}, {{40, 97}, clWhite, clBlue},
                    {{33, 70}, clBlue, clLime},
                };
                Hash hash;
                for (const Fill& f : fills) {
                    canvas.setBrushColor(f.brush);
                    // A surface fill takes the seed's own colour, as FillAtW does.
                    const TColor seedColour = canvas.pixel(f.seed.x(), f.seed.y());
                    const TColor key = style == TFillStyle::Surface && seedColour != clInvalid ? seedColour : f.key;
                    canvas.floodFill(f.seed.x(), f.seed.y(), key, style);
                    hash.add(canvas.picture());
                }
                report(std::string("flood ") + (style == TFillStyle::Border ? "border " : "surface ") + brushNames[b]
                           + " seed " + std::to_string(seed),
                       hash);
            }
        }
    }
    // An open picture, as the board's background and its biggest cells.
    for (size_t b = 0; b < std::size(brushes); ++b) {
        TCanvas canvas;
        canvas.createPicture(333, 211);
        canvas.setBrushStyle(brushes[b]);
        canvas.setBrushColor(clNavy);
        canvas.floodFill(100, 100, clBlack, TFillStyle::Border);
        canvas.setBrushColor(clYellow);
        canvas.floodFill(5, 200, clWhite, TFillStyle::Surface);
        report(std::string("flood open ") + brushNames[b], canvas.picture());
    }
    for (size_t b = 0; b < std::size(brushes); ++b) {
        TCanvas canvas;
        canvas.createPicture(61, 43);
        canvas.setBrushStyle(brushes[b]);
        canvas.setBrushColor(clPurple);
        const QRect rects[] = {{3, 4, 20, 10}, {-5, -5, 12, 9}, {50, 30, 30, 30}, {0, 20, 61, 5},
                               {7, 7, 0, 5},   {9, 9, -4, 3},   {0, 0, 61, 43}};
        for (const QRect& r : rects) {
            canvas.fillRect(r);
            canvas.setBrushColor(canvas.brushColor() ^ 0x00A05A);
        }
        report(std::string("fillRect ") + brushNames[b], canvas.picture());
    }
}

void textScenes()
{
    const std::string texts[] = {"●", "75", "13", "日本語の案内", "Wj", ""};
    for (const int size : {0, 6, 8, 12, 20, 40, 72}) {
        for (const bool clearBrush : {true, false}) {
            Surface s(260, 200);
            TMyImage& image = *s.image;
            image.SetUnitSize(1);
            image.SetOrigin(0, 0);
            image.ScaleAxes(1, -1);
            image.Clear(clOlive);
            image.SetFontSize(size);
            image.SetFontColor(clNavy);
            image.SetBrushColor(clYellow);
            image.SetBrushStyle(clearBrush ? TBrushStyle::Clear : TBrushStyle::Solid);
            Hash hash;
            const int8_t aligns[] = {0, 3, -3, 7, -7};
            int turn = 0;
            for (const std::string& text : texts) {
                hash.add(image.canvas().textWidth(text));
                hash.add(image.canvas().textHeight(text));
                for (const int8_t h : aligns) {
                    for (const int8_t v : aligns) {
                        const double x = 20 + (turn * 37) % 230;
                        const double y = 15 + (turn * 53) % 180;
                        image.TextOutW(h, v, x, y, text);
                        ++turn;
                    }
                }
            }
            // Cut off at every edge.
            image.SetFontColor(clRed);
            image.TextOutW(0, 0, 0, 100, "●");
            image.TextOutW(0, 0, 259, 100, "●");
            image.TextOutW(0, 0, 130, 0, "日本");
            image.TextOutW(0, 0, 130, 199, "日本");
            hash.add(image.picture());
            report("text size " + std::to_string(size) + (clearBrush ? " clear" : " solid"), hash);
        }
    }
}

void pictureScenes()
{
    Surface s(123, 77);
    TMyImage& image = *s.image;
    report("first picture", image.picture());
    image.Clear(clOlive);
    report("clear olive", image.picture());
    image.SetBrushStyle(TBrushStyle::DiagCross);
    image.Clear(0x123456);
    report("clear with a hatched brush set", image.picture());
    TCanvas& canvas = image.canvas();
    canvas.growPicture(150, 70);
    report("grown", image.picture());
    Hash hash;
    for (int y = -1; y <= 77; y += 13)
        for (int x = -1; x <= 150; x += 7)
            hash.add(canvas.pixel(x, y));
    report("pixel reads", hash);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    boardScenes();
    lineScenes();
    fillScenes();
    textScenes();
    pictureScenes();
    std::printf("%d scenes\n", scenes);
    return 0;
}
