// Holding a black area and leaving out of it the opaque quads drawn over it.
#include "held_black_area.h"

void HeldBlackArea::hold(const Rect& black) {
    held = true;
    area = black;
    holeCount = 0;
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
