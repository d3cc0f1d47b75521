#pragma once
// A drawing surface on a hidden 200 by 100 parent, as the tests use it.
#include "drawing/MyImageU.h"

#include <QWidget>

#include <gtest/gtest.h>

class DrawingSurface : public ::testing::Test {
protected:
    DrawingSurface()
    {
        parent.resize(200, 100);
        image = new TMyImage(&parent); // owned by parent
    }

    QWidget parent;
    TMyImage* image = nullptr;
};
