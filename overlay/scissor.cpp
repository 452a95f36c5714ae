// The scissor box of a clip in view units, as the hit test maps view units to window pixels.
#include "scissor.h"

#include <algorithm>
#include <cmath>

namespace {

int rounded(float pixel) { return static_cast<int>(std::lround(pixel)); }

}  // namespace

ClipScissor::ClipScissor(const Rect* clip, int width, int height) : on(clip != nullptr) {
    if (!on) return;
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const int hw = width / 2, hh = height / 2;
    const float d = static_cast<float>(std::min(hw, hh)), up = static_cast<float>(height - hh);
    const int left = rounded(static_cast<float>(hw) + clip->left * d), right = rounded(static_cast<float>(hw) + clip->right() * d);
    const int bottom = rounded(up + clip->bottom() * d), top = rounded(up + clip->top * d);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

ClipScissor::~ClipScissor() {
    if (on) glScissor(box[0], box[1], box[2], box[3]);
}
