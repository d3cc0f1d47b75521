#pragma once
// What the board's keys ask of the window that holds the board: the clicks
// a key stands for, the undo and a new game as its buttons give them, and a
// refused key's beep with its reason. The window tells what each did.
#include "game/BoardTypes.h"

#include <string>

namespace render {

class IBoardOwner {
public:
    virtual ~IBoardOwner() = default;

    // Clicks these holes in turn, through the mouse's path.
    virtual void playHoles(const game::TCellIndex* cells, int count) = 0;
    // As the undo button and the start button, each only while it could be
    // pressed; refused otherwise.
    virtual void undoFromBoard() = 0;
    virtual void newGameFromBoard() = 0;
    // One beep, and why.
    virtual void refuseKey(const std::string& why) = 0;
};

} // namespace render
