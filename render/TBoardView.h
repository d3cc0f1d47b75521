#pragma once
// The board as the window shows it: the drawing surface, made here with
// its screen-reader face in place before anyone can ask for it; the one
// path every drawing of a cell takes, which draws the pixels and tells the
// screen reader's copy alike; and the keyboard: a cursor on one hole that
// the arrows move, Space and Enter playing it as a click there, marked by
// a frame over the picture while the board has the focus.
#include "game/BoardTypes.h"
#include "game/HoleStep.h"
#include "game/StartPositions.h"
#include "render/TBoardRenderer.h"
#include "render/TColouringOptions.h"

#include <QObject>
#include <QString>

#include <functional>

class TMyImage;

namespace toolkit {
class TFocusFrame;
} // namespace toolkit

namespace render {

class TBoardAccessibility;

class TBoardView : public QObject {
    Q_OBJECT
public:
    // What the window says after a click, told with a key's result.
    using TSaidNow = std::function<QString()>;

    // Makes the surface in `owner`, which owns it; this goes with it.
    TBoardView(QWidget* owner, const game::TBoardCells& board, const TColouringOptions& options, TSaidNow saidNow);

    TMyImage& image() const { return *image_; }
    // The hole under the keyboard cursor.
    game::TCellIndex cursor() const;

    void DrawCell(game::TCellIndex I, game::TCellLook look);
    void RedrawBoard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(int key, Qt::KeyboardModifiers modifiers);
    void step(game::TStepWay way);
    void moveCursor(game::TCellIndex cell);
    void playCursor();
    void frameCursor();

    const game::TBoardCells& board_;
    TMyImage* image_ = nullptr;
    TBoardRenderer renderer_;
    TBoardAccessibility* access_ = nullptr;
    toolkit::TFocusFrame* frame_ = nullptr;
    TSaidNow saidNow_;
};

} // namespace render
