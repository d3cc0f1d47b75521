#pragma once
// Where the board rendering reads the three colouring aids from: the check
// marks of the window's colouring list, or a plain value in tests.
#include <cstdint>

namespace game {

enum class TColouring : uint8_t {
    PegParity = 0,     // pegs by the parity of their row and column
    DownLeftCells = 1, // cells tinted by their down-left diagonal
    DownRightCells = 2 // cells cross-hatched by their down-right diagonal
};

class IColouringOptions {
public:
    virtual ~IColouringOptions() = default;
    virtual bool isChecked(TColouring item) const = 0;
};

// A fixed set of options, for tests and tools.
class TColouringValues : public IColouringOptions {
public:
    bool pegParity = false;
    bool downLeftCells = false;
    bool downRightCells = false;

    bool isChecked(TColouring item) const override
    {
        switch (item) {
        case TColouring::PegParity: return pegParity;
        case TColouring::DownLeftCells: return downLeftCells;
        case TColouring::DownRightCells: return downRightCells;
        }
        return false;
    }
};

} // namespace game
