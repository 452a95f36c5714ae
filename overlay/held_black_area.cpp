// Holding a black area and leaving out of it the opaque quads drawn over it.
#include "held_black_area.h"

#include <cmath>

bool HeldBlackArea::hold(const Rect& black) {
    held = std::isfinite(black.left) && std::isfinite(black.top) && std::isfinite(black.width) &&
           std::isfinite(black.height) && black.width > 0 && black.height > 0;
    area = black;
    holeCount = 0;
    return held;
}

bool HeldBlackArea::leaveOut(float left, float bottom, float right, float top) {
    left = std::max(left, area.left), right = std::min(right, area.right());
    bottom = std::max(bottom, area.bottom()), top = std::min(top, area.top);
    if (!(left < right && bottom < top)) return true;  // over none of the area: drawn before it or after, alike
    Hole* last = holeCount > 0 ? &holes[holeCount - 1] : nullptr;
    if (last && last->bottom == bottom && last->top == top && last->right == left) {  // the next run of a line
        last->right = right;
        return true;
    }
    if (holeCount == capacity) return false;
    holes[holeCount++] = {left, bottom, right, top};
    return true;
}
