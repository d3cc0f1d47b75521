#pragma once
// The canvas's diagonal cross-hatch: an 8 by 8 pattern tied to the picture's
// top-left corner, two diagonal lines through each block (Windows' own
// HS_DIAGCROSS rows 0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81).
// Tests use it to know the one colour a hatched pixel must have.
inline bool onDiagCrossHatch(int x, int y)
{
    return ((x - y) & 7) == 0 || ((x + y) & 7) == 7;
}
