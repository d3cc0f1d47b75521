#pragma once
// The palette every control of ours takes: the light system colours the
// layout was made against. The layout fixes most colours itself (panels,
// record box, guide strip, board), so the rest must not come from a dark
// desktop theme, or the window would mix two palettes that never meet.
#include <QPalette>

namespace toolkit {

QPalette lightSystemPalette();

} // namespace toolkit
