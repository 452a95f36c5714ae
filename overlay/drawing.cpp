// The overlay's drawing pieces: icons, black areas and the bevelled boxes of controls.
#include <zvk/overlay/drawing.h>

#include "batch.h"
#include "box.h"
#include "pass.h"

void drawIcon(float x, float y, const Icon& image) {
    drawIconCell(x, y, image.data());
}

void drawBlackArea(float left, float bottom, float right, float top) {
    if (right <= left || top <= bottom) return;  // a window too small for the area: nothing to place
    // Counter-clockwise on screen, so the overlay's back-face culling keeps it.
    const OverlayVertex corners[] = {{right, bottom, -1, 0, 0, 0, 1}, {right, top, -1, 0, 0, 0, 1},
                                     {left, top, -1, 0, 0, 0, 1}, {left, bottom, -1, 0, 0, 0, 1}};
    drawQuads(corners, 4);
}

void drawBox(const Rect& box) {
    const float L = box.left, R = box.right(), T = box.top, B = box.bottom();
    constexpr float zf = -1, zb = -1 - 0.1f;  // the front face and the back of the side walls
    GLfloat c[4];
    controlColour(c);
    const auto face = [c](float x, float y) { return OverlayVertex{x, y, zf, c[0], c[1], c[2], c[3]}; };
    const auto wall = [c](float x, float y, float z) { return OverlayVertex{x, y, z, c[0], c[1], c[2], c[3] * 0.5f}; };
    // Counter-clockwise on screen, so that back-face culling keeps them.
    const OverlayVertex quads[] = {
        face(R, B), face(R, T), face(L, T), face(L, B),
        wall(R, B, zb), wall(R, T, zb), wall(R, T, zf), wall(R, B, zf),  // right
        wall(L, B, zf), wall(L, T, zf), wall(L, T, zb), wall(L, B, zb),  // left
        wall(L, T, zb), wall(L, T, zf), wall(R, T, zf), wall(R, T, zb),  // top
        wall(R, B, zb), wall(R, B, zf), wall(L, B, zf), wall(L, B, zb),  // bottom
    };
    drawQuads(quads, 20);
}
