#pragma once
// Our colours as the QColor a widget's palette takes. The widgets sit above
// the canvas, so they reuse its pixel conversion rather than keep a second.
#include "toolkit/canvas/PixelColor.h"

#include <QColor>

namespace toolkit {

// QColor::fromRgb ignores the alpha byte that toRgb32 sets.
inline QColor toQColor(TColor c) { return QColor::fromRgb(toRgb32(c)); }

} // namespace toolkit
