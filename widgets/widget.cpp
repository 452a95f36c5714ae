// The control base: placement, registration and the bevelled box.
#include "widget.h"

#include "../frame/colour_guard.h"
#include "../frame/registry.h"
#include "../text/overlay_batch.h"
#include "../text/overlay_pass.h"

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

void Widget::drawFrame() const {
    const float L = left, R = left + width, T = top, B = top - height;
    const float zf = -1, zb = -1 - frameDepth;
    const ColourGuard colour;
    const GLfloat* c = colour.colour();
    const auto front = [c](float x, float y, float z) { return OverlayVertex{x, y, z, c[0], c[1], c[2], c[3]}; };
    const auto wall = [c](float x, float y, float z) { return OverlayVertex{x, y, z, c[0], c[1], c[2], c[3] * 0.5f}; };
    const OverlayVertex corners[] = {
        front(R, B, zf), front(R, T, zf), front(L, T, zf), front(L, B, zf),  // front
        wall(R, B, zb),  wall(R, T, zb),  wall(R, T, zf),  wall(R, B, zf),   // right
        wall(L, B, zf),  wall(L, T, zf),  wall(L, T, zb),  wall(L, B, zb),   // left
        wall(L, T, zb),  wall(L, T, zf),  wall(R, T, zf),  wall(R, T, zb),   // top
        wall(R, B, zb),  wall(R, B, zf),  wall(L, B, zf),  wall(L, B, zb),   // bottom
    };
    drawQuads(corners, 20);
    flushUnlessHeld();
}
