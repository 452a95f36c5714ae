// The control base: placement, registration and the bevelled box.
#include "widget.h"

#include <algorithm>

#include "../frame/colour_guard.h"
#include "../frame/registry.h"
#include "../text/overlay_batch.h"
#include "../text/overlay_pass.h"
#include "icons.h"

namespace {

const float frameDepth = 0.1f;  // depth of the side walls behind the front face

// A placement fraction must lie in [0, 1]; the negated test rejects NaN too.
float checkedFraction(float value) {
    if (value > 1 || !(value >= 0)) throw "Invalid argument";
    return value;
}

}  // namespace

Widget::Widget(float x, float y, float width, float height)
    : left(2 * checkedFraction(x) - 1),
      top(1 - 2 * checkedFraction(y)),
      width(2 * checkedFraction(width)),
      height(2 * checkedFraction(height)) {
    if (!registerWidget(this)) throw 1;
}

Widget::~Widget() { unregisterWidget(this); }

void Widget::onMouse(int, int, float, float) {}
void Widget::onSpecialKey(int, int, int) {}
void Widget::onKey(unsigned char, int, int) {}
void Widget::draw() { drawFrame(); }
void Widget::onWheel(int) {}
bool Widget::drawsThroughBatch() const { return false; }

void Widget::drawFrame() const { drawBox(nullptr); }

void Widget::drawFrameWithBlackArea(float areaLeft, float areaBottom, float areaRight, float areaTop) const {
    const float hole[4] = {areaLeft, areaBottom, areaRight, areaTop};
    drawBox(overlayHeld() ? hole : nullptr);
    drawBlackArea(areaLeft, areaBottom, areaRight, areaTop);
}

// The front face is drawn around the hole (left, bottom, right, top) where the two overlap: the opaque black drawn
// there next covers every sample of the hole whatever lies under it, so the face's samples there would never show.
void Widget::drawBox(const float* hole) const {
    const float L = left, R = left + width, T = top, B = top - height;
    const float zf = -1, zb = -1 - frameDepth;
    const ColourGuard colour;
    const GLfloat* c = colour.colour();
    const auto wall = [c](float x, float y, float z) { return OverlayVertex{x, y, z, c[0], c[1], c[2], c[3] * 0.5f}; };
    OverlayVertex face[16];
    int faceCorners = 0;
    // A part of the face, counter-clockwise on screen so that back-face culling keeps it; nothing if it is empty.
    const auto facePart = [&](float x0, float y0, float x1, float y1) {
        if (!(x0 < x1 && y0 < y1)) return;
        const float xs[4] = {x1, x1, x0, x0}, ys[4] = {y0, y1, y1, y0};
        for (int i = 0; i < 4; ++i) face[faceCorners++] = {xs[i], ys[i], zf, c[0], c[1], c[2], c[3]};
    };
    const float hl = hole ? std::max(L, hole[0]) : 0, hb = hole ? std::max(B, hole[1]) : 0;
    const float hr = hole ? std::min(R, hole[2]) : 0, ht = hole ? std::min(T, hole[3]) : 0;
    if (hole && hl < hr && hb < ht) {
        facePart(L, ht, R, T);    // above the hole
        facePart(L, B, R, hb);    // below it
        facePart(L, hb, hl, ht);  // left of it
        facePart(hr, hb, R, ht);  // right of it
    } else {
        facePart(L, B, R, T);
    }
    const OverlayVertex walls[] = {
        wall(R, B, zb), wall(R, T, zb), wall(R, T, zf), wall(R, B, zf),  // right
        wall(L, B, zf), wall(L, T, zf), wall(L, T, zb), wall(L, B, zb),  // left
        wall(L, T, zb), wall(L, T, zf), wall(R, T, zf), wall(R, T, zb),  // top
        wall(R, B, zb), wall(R, B, zf), wall(L, B, zf), wall(L, B, zb),  // bottom
    };
    drawQuads(face, faceCorners);
    drawQuads(walls, 16);
    flushUnlessHeld();
}
