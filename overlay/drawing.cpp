// The overlay's drawing pieces: icons, black areas and the bevelled boxes of controls.
#include <zvk/overlay/drawing.h>

#include <algorithm>
#include <utility>

#include "batch.h"
#include "box.h"
#include "pass.h"

void drawIcon(float x, float y, const Icon& image) {
    drawIconCell(x, y, image.data());
}

namespace {

// Fills the rectangle with the colour at depth -1; nothing for an empty one (a window too small for it).
void fillEdges(float L, float B, float R, float T, const float* c) {
    if (!(L < R && B < T)) return;
    // Counter-clockwise on screen, so the overlay's back-face culling keeps it.
    const OverlayVertex corners[] = {{R, B, -1, c[0], c[1], c[2], c[3]}, {R, T, -1, c[0], c[1], c[2], c[3]},
                                     {L, T, -1, c[0], c[1], c[2], c[3]}, {L, B, -1, c[0], c[1], c[2], c[3]}};
    drawQuads(corners, 4);
}

}  // namespace

void drawBlackArea(float left, float bottom, float right, float top) {
    const float black[4] = {0, 0, 0, 1};
    fillEdges(left, bottom, right, top, black);
}

void fillArea(const Rect& area, const float* colour) { fillEdges(area.left, area.bottom(), area.right(), area.top, colour); }

namespace {

// The box with its face left out under the hole, where the two overlap (nothing is left out for a null hole).
void drawBoxAround(const Rect& box, const Rect* hole) {
    const float L = box.left, R = box.right(), T = box.top, B = box.bottom();
    constexpr float zf = -1, zb = -1 - 0.1f;  // the front face and the back of the side walls
    GLfloat c[4];
    controlColour(c);
    OverlayVertex quads[4 * 8];
    int corners = 0;
    // A part of the face, counter-clockwise on screen so that back-face culling keeps it; nothing if it is empty.
    const auto face = [&](float x0, float y0, float x1, float y1) {
        if (!(x0 < x1 && y0 < y1)) return;
        for (auto [x, y] : {std::pair{x1, y0}, std::pair{x1, y1}, std::pair{x0, y1}, std::pair{x0, y0}})
            quads[corners++] = {x, y, zf, c[0], c[1], c[2], c[3]};
    };
    const float hl = hole ? std::max(L, hole->left) : 0, hb = hole ? std::max(B, hole->bottom()) : 0;
    const float hr = hole ? std::min(R, hole->right()) : 0, ht = hole ? std::min(T, hole->top) : 0;
    if (hole && hl < hr && hb < ht) {
        face(L, ht, R, T);    // above the hole
        face(L, B, R, hb);    // below it
        face(L, hb, hl, ht);  // left of it
        face(hr, hb, R, ht);  // right of it
    } else {
        face(L, B, R, T);
    }
    const auto wall = [&](float x, float y, float z) { quads[corners++] = {x, y, z, c[0], c[1], c[2], c[3] * 0.5f}; };
    wall(R, B, zb), wall(R, T, zb), wall(R, T, zf), wall(R, B, zf);  // right
    wall(L, B, zf), wall(L, T, zf), wall(L, T, zb), wall(L, B, zb);  // left
    wall(L, T, zb), wall(L, T, zf), wall(R, T, zf), wall(R, T, zb);  // top
    wall(R, B, zb), wall(R, B, zf), wall(L, B, zf), wall(L, B, zb);  // bottom
    drawQuads(quads, corners);
}

}  // namespace

void drawBox(const Rect& box) { drawBoxAround(box, nullptr); }

void drawBoxWithBlackArea(const Rect& box, const Rect& area) {
    drawBoxAround(box, overlayBatching() ? &area : nullptr);
    drawBlackArea(area.left, area.bottom(), area.right(), area.top);
}
