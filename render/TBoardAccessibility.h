#pragma once
// What the board tells assistive technology, kept beside the drawing
// surface it belongs to: which cells are holes, which of them hold a peg
// and which peg is chosen, as last drawn, and the keyboard's cursor as the
// board's keys hold it. The board's one drawing path reports every drawing of
// a cell or of the whole board; each change of a hole raises an event from
// that hole, a change of which cells are holes one from the board.
// Made as a child of the surface, whose accessible interface then reads
// the board from it.
#include "game/BoardTypes.h"
#include "game/StartPositions.h"
#include "render/TBoardKeys.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class TMyImage2;

namespace render {

class TBoardAccessibility : public QObject {
    Q_OBJECT
public:
    TBoardAccessibility(TMyImage2& image, const game::TBoardCells& board, const TBoardKeys& keys);

    // The one made for this surface, if any.
    static const TBoardAccessibility* of(const TMyImage2& image);
    static TBoardAccessibility* of(TMyImage2& image);

    // The holes in the order a screen reader walks them: by cell index.
    int holeCount() const { return static_cast<int>(holes_.size()); }
    game::TCellIndex hole(int index) const { return holes_.at(index); }
    // -1 when the cell is no hole.
    int indexOfHole(game::TCellIndex cell) const;
    bool hasPeg(game::TCellIndex cell) const { return told_[cell] == game::TCellState::csPeg; }
    bool isChosen(game::TCellIndex cell) const { return looks_[cell] == game::TCellLook::Highlighted; }
    // What the hole says it holds, and under the cursor after a key played
    // it, what the window said then.
    QString description(game::TCellIndex cell) const;

    // The hole under the keyboard cursor, and whether the board has the
    // focus, which makes that hole the focused object.
    game::TCellIndex cursor() const { return keys_.cursor(); }
    bool hasFocus() const;

    void cellDrawn(game::TCellIndex cell, game::TCellLook look);
    void boardRedrawn();

    // The cursor stands on another hole now: with the focus, the hole says
    // so.
    void cursorMoved();
    // The board took the focus: the cursor's hole is the focused object,
    // and says `guide` after what it holds, once.
    void focusTaken(const QString& guide);
    // What was told on the board is old news once the focus has gone.
    void focusLost();
    // A key was met on the cursor's hole: the hole tells what it holds now,
    // with `said` (what the window says after the key played it, or
    // nothing), as a new focused object, since a screen reader speaks the
    // focus only when it moves to another object. Without the focus (a box
    // the key opened has it), it is told when the board takes it back.
    void tellAgain(const QString& said);

signals:
    // A screen reader asked for the focus on this hole.
    void focusAsked(game::TCellIndex cell);

private:
    // Takes in the cell as the board has it now and raises the events its
    // changes call for; with the holes themselves changed, only the board's.
    void takeCell(game::TCellIndex cell, game::TCellLook look, bool holesChanged);
    void raiseFromHole(game::TCellIndex cell, bool pegChanged, bool chosenChanged);
    void raiseFocus();
    void forgetPlayed();
    void collectHoles();

    TMyImage2& image_;
    const game::TBoardCells& board_;
    std::array<game::TCellState, game::kCellCount> told_{};
    std::array<game::TCellLook, game::kCellCount> looks_{};
    std::vector<game::TCellIndex> holes_;
    const TBoardKeys& keys_;
    // What the window said after the last key that played the cursor's
    // hole; gone when the cursor moves or the board is drawn again.
    QString played_;
    // Told while the board had not the focus: told when it takes it back.
    bool toldAway_ = false;
};

} // namespace render
