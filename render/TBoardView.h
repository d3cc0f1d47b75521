#pragma once
// The board as the window shows it: the drawing surface with its
// screen-reader copy; the one path every drawing of a cell takes, which
// draws the pixels and tells the screen reader's copy alike; and the
// keyboard, whose cursor is marked by a frame over the picture while the
// board has the focus, and whose every key is carried out here or by the
// window that holds the board.
#include "game/BoardTypes.h"
#include "game/TPegGame.h"
#include "render/TBoardKeys.h"
#include "render/TBoardRenderer.h"
#include "render/TColouringOptions.h"

#include <QObject>
#include <QString>

class TMyImage;

namespace toolkit {
class TFocusFrame;
} // namespace toolkit

namespace render {

class IBoardOwner;
class TBoardAccessibility;

class TBoardView : public QObject {
    Q_OBJECT
public:
    // Makes the surface in `owner`, which owns it; this goes with it.
    TBoardView(QWidget* owner, const game::TPegGame& game, const TColouringOptions& options, IBoardOwner& boardOwner);

    TMyImage& image() const { return *image_; }
    // The hole under the keyboard cursor.
    game::TCellIndex cursor() const { return keys_.cursor(); }
    bool hasFocus() const;

    void DrawCell(game::TCellIndex I, game::TCellLook look);
    void RedrawBoard();

    // A click at the centre of the hole, as the mouse gives one.
    void clickHole(game::TCellIndex cell);
    // With the focus, the cursor's hole tells what it holds now and `said`,
    // as a screen reader speaks a new focused object.
    void tell(const QString& said);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(int key, Qt::KeyboardModifiers modifiers);
    void cursorMoved();
    void frameCursor();

    const game::TPegGame& game_;
    IBoardOwner& owner_;
    TBoardKeys keys_{game_};
    TMyImage* image_ = nullptr;
    TBoardRenderer renderer_;
    TBoardAccessibility* access_ = nullptr;
    toolkit::TFocusFrame* frame_ = nullptr;
};

} // namespace render
