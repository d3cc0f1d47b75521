#pragma once
// The three colouring aids, as a plain value. The window keeps it in step
// with the check marks of its colouring list; the rendering reads it at
// every cell it draws.
#include <cstdint>

namespace render {

// The items of the colouring list, in list order.
enum class TColouring : uint8_t {
    PegParity = 0,     // pegs by the parity of their row and column
    DownLeftCells = 1, // cells tinted by their down-left diagonal
    DownRightCells = 2 // cells cross-hatched by their down-right diagonal
};

struct TColouringOptions {
    bool pegParity = false;
    bool downLeftCells = false;
    bool downRightCells = false;

    // Follows the mark of list item `item`; other items are not options.
    void setMark(int item, bool checked)
    {
        switch (static_cast<TColouring>(item)) {
        case TColouring::PegParity: pegParity = checked; break;
        case TColouring::DownLeftCells: downLeftCells = checked; break;
        case TColouring::DownRightCells: downRightCells = checked; break;
        }
    }
};

} // namespace render
