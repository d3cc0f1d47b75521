#pragma once
// The drawing surface the main window creates: the 3D view layer as it is.
#include "drawing/TMyImage3.h"

class TMyImage : public TMyImage3 {
    Q_OBJECT
public:
    using TMyImage3::TMyImage3;
};
