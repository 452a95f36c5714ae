// The control base: placement, registration and the bevelled box.
#include "widget.h"

#include <GL/gl.h>

#include "../frame/colour_guard.h"
#include "../frame/registry.h"
#include "../text/cells.h"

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

void Widget::drawFrame() const {
    const float L = left, R = left + width, T = top, B = top - height;
    const float zf = -1, zb = -1 - frameDepth;
    flushCells();  // cells drawn before the box stay under it
    const ColourGuard colour;
    const GLfloat* c = colour.colour();
    glBegin(GL_QUADS);
    glVertex3f(R, B, zf), glVertex3f(R, T, zf), glVertex3f(L, T, zf), glVertex3f(L, B, zf);  // front
    glColor4f(c[0], c[1], c[2], c[3] * 0.5f);
    glVertex3f(R, B, zb), glVertex3f(R, T, zb), glVertex3f(R, T, zf), glVertex3f(R, B, zf);  // right
    glVertex3f(L, B, zf), glVertex3f(L, T, zf), glVertex3f(L, T, zb), glVertex3f(L, B, zb);  // left
    glVertex3f(L, T, zb), glVertex3f(L, T, zf), glVertex3f(R, T, zf), glVertex3f(R, T, zb);  // top
    glVertex3f(R, B, zb), glVertex3f(R, B, zf), glVertex3f(L, B, zf), glVertex3f(L, B, zb);  // bottom
    glEnd();
}
