// The slider: the value set by a click or the arrow keys, and the track line and marker.
#include "slider.h"

#include <GL/glut.h>

#include "../frame/frame.h"
#include "../frame/registry.h"
#include "../text/overlay_batch.h"
#include "icons.h"

namespace {

const double keyStep = 0.01;  // one arrow key's change of the value

}  // namespace

Slider::Slider(float x, float y, float width, float height, const std::string& caption, void (*changeCallback)(float))
    : Label(x, y, width, height, caption), value(1), changeCallback(changeCallback) {}

void Slider::setValue(float v) { value = v > 1 ? 1 : v >= 0 ? v : 0; }

void Slider::onMouse(int, int, float x, float y) {
    if (!hitRect(x, y, left, top, width, height)) return;
    setValue((x - left) / width);
    if (changeCallback) changeCallback(value);
}

void Slider::onSpecialKey(int key, int, int) {
    if (key == GLUT_KEY_LEFT) setValue(static_cast<float>(value - keyStep));
    if (key == GLUT_KEY_RIGHT) setValue(static_cast<float>(value + keyStep));
}

void Slider::draw() {
    const float c = cellSize, L = left, T = top, W = width;
    Label::draw();
    flushOverlay();  // the batch so far lies under the line
    glBegin(GL_LINES);  // the track line, in the current colour
    glVertex3f(L, T - 4 * c, -1), glVertex3f(L + W, T - 4 * c, -1);
    glEnd();
    drawIcon(L + value * W, T - 4 * c, markerImage);
}
