// Where two rectangles of view units meet.
#include "overlap.h"

#include <algorithm>

Rect overlap(const Rect& a, const Rect& b) {
    const float l = std::max(a.left, b.left), r = std::min(a.right(), b.right());
    const float t = std::min(a.top, b.top), bottom = std::max(a.bottom(), b.bottom());
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, t - bottom)};
}
