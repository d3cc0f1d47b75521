// A whole redraw of the board (a new game, a start choice, a colouring, a
// resize) leaves the picture exactly as a Clear of all of it and every cell
// drawn again would, and asks Qt to paint only the cells whose pixels
// changed: nothing when none did.
#include "app/MainWindowFixture.h"
#include "app/PaintRecorder.h"
#include "game/CellGeometry.h"
#include "render/TBoardRenderer.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {

int64_t area(const QRegion& region)
{
    int64_t pixels = 0;
    for (const QRect& r : region)
        pixels += int64_t{r.width()} * r.height();
    return pixels;
}

class Redraw : public MainWindow {
protected:
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The picture as the board's drawing makes it on a fresh surface of the
    // same size and view, whose first Clear paints every pixel.
    QImage drawnTheOldWay() const
    {
        const TMyImage* image = controls().Image;
        QWidget parent;
        parent.resize(image->picture().size());
        auto* fresh = new TMyImage(&parent); // owned by parent
        fresh->Origin = image->Origin;
        fresh->UnitSize = image->UnitSize;
        fresh->Matrix = image->Matrix;
        fresh->SetFontSize(const_cast<TMyImage*>(image)->canvas().fontSize());
        render::TBoardRenderer(form->Game.Board, form->Colouring).RedrawBoard(*fresh);
        return fresh->picture().copy();
    }

    // A cell's square in the window, one pixel more all round for its
    // frame's pen.
    QRect cellBox(int cell) const
    {
        const game::TCellSquare s = game::cellSquare(static_cast<game::TCellIndex>(cell));
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        controls().Image->WorldToPixel(s.Left, s.Top, x1, y1);
        controls().Image->WorldToPixel(s.Right, s.Bottom, x2, y2);
        const QRect square = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-1, -1, 1, 1);
        return square.translated(controls().Image->mapTo(form.get(), QPoint(0, 0)));
    }

    void clickColouring(int item)
    {
        auto* list = controls().CheckListBoxIro;
        const QRect box = list->visualItemRect(list->item(item));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          list->viewport()->mapTo(form.get(), box.center() + QPoint(20, 0)));
    }

    void chooseStart(int item) { clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[item]); }
};

TEST_F(Redraw, AWholeRedrawPaintsOnlyTheCellsThatChangeAndEndsAsAWholeClearWould)
{
    const struct {
        const char* name;
        std::function<void()> act;
        bool moves; // the board moves: every cell changes
    } steps[] = {
        {"a new game on the board as it stands", [this] { clickWidget(controls().ButtonStart); }, false},
        {"the first peg off", [this] { clickCell(44); }, false},
        {"a jump", [this] {
             clickCell(24);
             clickCell(44);
         },
         false},
        {"a new game after it", [this] { clickWidget(controls().ButtonStart); }, false},
        {"the pegs coloured", [this] { clickColouring(0); }, false},
        {"the cells tinted", [this] { clickColouring(1); }, false},
        {"the cells hatched", [this] { clickColouring(2); }, false},
        {"the 37-hole board", [this] { chooseStart(5); }, false},
        {"the cross again", [this] { chooseStart(0); }, false},
        {"a waypoint", [this] { chooseStart(2); }, false},
        {"the pegs plain again", [this] { clickColouring(0); }, false},
        {"a smaller window", [this] { form->resize(1200, 800); }, true},
        {"the cross at the new size", [this] { chooseStart(0); }, false},
        {"the tint off", [this] { clickColouring(1); }, false},
        {"an odd size", [this] { form->resize(1001, 777); }, true},
        {"the hatch off", [this] { clickColouring(2); }, false},
    };
    start();
    settle();
    const QPoint surfaceInWindow = controls().Image->mapTo(form.get(), QPoint(0, 0));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const QImage before = controls().Image->picture().copy();
        PaintRecorder paints(form.get());
        step.act();
        settle();
        const QImage& after = controls().Image->picture();
        ASSERT_EQ(after, drawnTheOldWay());
        const QRegion painted = paints.painted[controls().Image];
        if (step.moves) {
            // Every pixel moved: all the surface shows is painted again.
            const QRect shown = QRect(surfaceInWindow, controls().Image->size()) & QRect(surfaceInWindow, after.size());
            EXPECT_EQ(QRegion(shown) - painted, QRegion()) << "a part of the moved board left unpainted";
            continue;
        }
        // Every pixel that changed is painted again: no stale pixel.
        const QSize surfaceSize = controls().Image->size();
        bool changed = false;
        bool stale = false;
        QRect boxes[90];
        for (int cell = 0; cell < 90; ++cell)
            boxes[cell] = cellBox(cell);
        bool cellChanged[90] = {};
        // Which cells' boxes take in a pixel, by its row and its column.
        const auto cellsAt = [&](int v, bool vertical) {
            std::vector<int> lines;
            for (int i = 0; i < (vertical ? 9 : 10); ++i) {
                const QRect b = boxes[vertical ? i * 10 : i];
                if (vertical ? (v >= b.top() && v <= b.bottom()) : (v >= b.left() && v <= b.right()))
                    lines.push_back(i);
            }
            return lines;
        };
        std::vector<std::vector<int>> columnsAt(after.width());
        for (int x = 0; x < after.width(); ++x)
            columnsAt[x] = cellsAt(x + surfaceInWindow.x(), false);
        for (int y = 0; y < after.height(); ++y) {
            const std::vector<int> rowsHere = cellsAt(y + surfaceInWindow.y(), true);
            const auto* now = reinterpret_cast<const uint32_t*>(after.constScanLine(y));
            const auto* was = reinterpret_cast<const uint32_t*>(before.constScanLine(y));
            for (int x = 0; x < after.width(); ++x) {
                if (now[x] == was[x])
                    continue;
                changed = true;
                const QPoint at = QPoint(x, y) + surfaceInWindow;
                if (x < surfaceSize.width() && y < surfaceSize.height() && !painted.contains(at))
                    stale = true;
                for (const int r : rowsHere)
                    for (const int c : columnsAt[x])
                        cellChanged[r * 10 + c] = true;
            }
        }
        QRegion changedCells;
        for (int cell = 0; cell < 90; ++cell)
            if (cellChanged[cell])
                changedCells += boxes[cell];
        EXPECT_FALSE(stale) << "a changed pixel left unpainted";
        if (!changed) {
            EXPECT_EQ(painted, QRegion()) << "painted with nothing changed";
        }
        // No more than the squares of the cells that changed, in pixels;
        // the changes are boxed in tiles, so a box may reach a few pixels
        // into a square that did not change where it meets two that did.
        EXPECT_LE(area(painted), area(changedCells)) << "painted more than the cells that changed";
    }
}

// A resize redraws the board and paints it once: what the redraw changed
// is shown by the resize's own paint, not by a second one after it. On X
// that paint comes at once, inside the handling of the new size, before
// anything queued meanwhile; repaint() does the same here.
TEST_F(Redraw, AResizePaintsTheBoardOnce)
{
    start();
    settle();
    for (const QSize size : {QSize(1300, 900), QSize(910, 535), QSize(1001, 777)}) {
        SCOPED_TRACE(size.width());
        PaintRecorder paints(form.get());
        form->resize(size);
        form->repaint();
        settle();
        EXPECT_EQ(paints.paints[controls().Image], 1);
        EXPECT_EQ(paints.painted[controls().Image], QRegion(QRect(controls().Image->mapTo(form.get(), QPoint(0, 0)),
                                                                   controls().Image->size())));
    }
}

// The picture is made at the maximised window's size, and the board drawn
// on it twice, before the window starts at its smaller size: after the
// start only the rows the window shows and those the board was last drawn
// on are held in memory, and of each only the pages that those columns
// reach.
TEST_F(Redraw, TheStartHoldsOnlyWhatTheWindowShowsOfThePicture)
{
    start();
    settle();
    TMyImage* image = controls().Image;
    toolkit::TCanvas& canvas = image->canvas();
    ASSERT_TRUE(canvas.pictureInPages());
    QRect board;
    for (int i = game::kFirstPlayableCell; i <= game::kLastPlayableCell; ++i) {
        if (form->Game.Board[i] == game::TCellState::csOutside)
            continue;
        const game::TCellSquare s = game::cellSquare(static_cast<game::TCellIndex>(i));
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        image->WorldToPixel(s.Left, s.Top, x1, y1);
        image->WorldToPixel(s.Right, s.Bottom, x2, y2);
        board |= QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-2, -2, 2, 2);
    }
    const QRect held = (image->rect() | board) & canvas.clipRect();
    ASSERT_LT(held.right(), canvas.pictureWidth() / 2) << "the window starts smaller than maximised";
    ASSERT_LT(held.bottom(), canvas.pictureHeight() * 3 / 4);
    const int pageBytes = static_cast<int>(sysconf(_SC_PAGESIZE));
    // Rows padded to whole pages: the columns of each row take the pages
    // from its start that they reach.
    const size_t pagesPerRow = static_cast<size_t>(((held.right() + 1) * 4 + pageBytes - 1) / pageBytes);
    EXPECT_LE(canvas.heldPicturePages(), size_t(held.bottom() + 1) * pagesPerRow);
    EXPECT_GE(canvas.heldPicturePages(), size_t(image->height())) << "what is shown is held";
}

} // namespace
