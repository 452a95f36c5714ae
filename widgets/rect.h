// An area of a control in view units, held by its top-left corner like the controls' own rectangles.
#pragma once

#include "../frame/registry.h"

struct Rect {
    float left;
    float top;
    float width;
    float height;

    float right() const { return left + width; }
    float bottom() const { return top - height; }
    // Edges included, as for the controls' rectangles.
    bool contains(float x, float y) const { return hitRect(x, y, left, top, width, height); }
};
