#pragma once
// The drawing surface: world-coordinate image, 3D view layer, and the class
// the window creates.
#include "drawing/TMyImage2.h"
#include "drawing/TMyImage3.h"
#include "drawing/TMyImage.h"
