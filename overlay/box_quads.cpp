// The quads of a bevelled box, its face cut around a hole, and of a filled area.
#include "box_quads.h"

#include <zvk/overlay/drawing.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The quad of the rectangle from (x0, y0) to (x1, y1) at depth z, counter-clockwise on screen; nothing if it is
// empty (a window too small for it). Returns the corners written.
int quad(float x0, float y0, float x1, float y1, float z, const Colour& c, OverlayVertex* corners) {
    if (!(x0 < x1 && y0 < y1)) return 0;
    int n = 0;
    for (auto [x, y] : {std::pair{x1, y0}, std::pair{x1, y1}, std::pair{x0, y1}, std::pair{x0, y0}})
        corners[n++] = {x, y, z, c[0], c[1], c[2], c[3]};
    return n;
}

}  // namespace

int boxQuads(const Rect& box, const Rect* hole, const Colour& c, OverlayVertex* corners) {
    const float L = box.left, R = box.right(), T = box.top, B = box.bottom();
    constexpr float zf = -1, zb = -boxWallBack;  // the front face and the back of the side walls
    int n = 0;
    const float hl = hole ? std::max(L, hole->left) : 0, hb = hole ? std::max(B, hole->bottom()) : 0;
    const float hr = hole ? std::min(R, hole->right()) : 0, ht = hole ? std::min(T, hole->top) : 0;
    if (hole && hl < hr && hb < ht) {
        n += quad(L, ht, R, T, zf, c, corners + n);    // above the hole
        n += quad(L, B, R, hb, zf, c, corners + n);    // below it
        n += quad(L, hb, hl, ht, zf, c, corners + n);  // left of it
        n += quad(hr, hb, R, ht, zf, c, corners + n);  // right of it
    } else {
        n += quad(L, B, R, T, zf, c, corners + n);
    }
    const auto wall = [&](float x, float y, float z) { corners[n++] = {x, y, z, c[0], c[1], c[2], c[3] * 0.5f}; };
    wall(R, B, zb), wall(R, T, zb), wall(R, T, zf), wall(R, B, zf);  // right
    wall(L, B, zf), wall(L, T, zf), wall(L, T, zb), wall(L, B, zb);  // left
    wall(L, T, zb), wall(L, T, zf), wall(R, T, zf), wall(R, T, zb);  // top
    wall(R, B, zb), wall(R, B, zf), wall(L, B, zf), wall(L, B, zb);  // bottom
    return n;
}

int fillQuad(const Fill& fill, OverlayVertex* corners) {
    return quad(fill.left, fill.bottom, fill.right, fill.top, -1, fill.colour, corners);
}

int lineEnds(const Line& line, OverlayVertex* corners) {
    const Colour& c = line.colour;
    corners[0] = {line.x0, line.y0, -1, c[0], c[1], c[2], c[3]};
    corners[1] = {line.x1, line.y1, -1, c[0], c[1], c[2], c[3]};
    return 2;
}

int lineQuad(const Line& line, float pixelWidth, float pixelHeight, OverlayVertex* corners) {
    const float dx = (line.x1 - line.x0) / pixelWidth, dy = (line.y1 - line.y0) / pixelHeight;  // in pixels
    const float length = std::hypot(dx, dy);
    if (!(length > 0)) return 0;
    const float ox = -dy / length * 0.5f * pixelWidth, oy = dx / length * 0.5f * pixelHeight;  // half a pixel left of it
    const Colour& c = line.colour;
    int n = 0;
    for (auto [x, y] : {std::pair{line.x0 - ox, line.y0 - oy}, std::pair{line.x1 - ox, line.y1 - oy},
                        std::pair{line.x1 + ox, line.y1 + oy}, std::pair{line.x0 + ox, line.y0 + oy}})
        corners[n++] = {x, y, -1, c[0], c[1], c[2], c[3]};
    return n;
}
