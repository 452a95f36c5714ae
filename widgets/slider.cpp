// The slider: the value set by a click or the arrow keys, and the track line and marker.
#include "slider.h"

#include <GL/glut.h>

#include "../frame/frame.h"
#include "../frame/colour_guard.h"
#include "../text/overlay_batch.h"
#include "icons.h"
#include "rect.h"

namespace {

const double keyStep = 0.01;  // one arrow key's change of the value

// The areas of a slider, from its rectangle and the cell size; the caption is the label's.
struct SliderLayout {
    Rect face;   // the whole rectangle, pressed anywhere
    Rect track;  // the track line four cell rows down, the full width, no height; the value runs along it
};

SliderLayout layoutOf(const Slider& slider) {
    const float c = cellSize, L = slider.left, T = slider.top, W = slider.width, H = slider.height;
    return {{L, T, W, H}, {L, T - 4 * c, W, 0}};
}

}  // namespace

Slider::Slider(float x, float y, float width, float height, const std::string& caption, void (*changeCallback)(float))
    : Label(x, y, width, height, caption), value(1), changeCallback(changeCallback) {}

void Slider::setValue(float v) { value = v > 1 ? 1 : v >= 0 ? v : 0; }

void Slider::onMouse(int, int, float x, float y) {
    const SliderLayout area = layoutOf(*this);
    if (!area.face.contains(x, y)) return;
    setValue((x - area.track.left) / area.track.width);
    if (changeCallback) changeCallback(value);
}

void Slider::onSpecialKey(int key, int, int) {
    if (key == GLUT_KEY_LEFT) setValue(static_cast<float>(value - keyStep));
    if (key == GLUT_KEY_RIGHT) setValue(static_cast<float>(value + keyStep));
}

void Slider::draw() {
    const Rect track = layoutOf(*this).track;
    Label::draw();
    const ColourGuard colour;  // the track line, in the current colour
    const GLfloat* c = colour.colour();
    const OverlayVertex line[] = {{track.left, track.top, -1, c[0], c[1], c[2], c[3]},
                                  {track.right(), track.top, -1, c[0], c[1], c[2], c[3]}};
    drawLines(line, 2);
    drawIcon(track.left + value * track.width, track.bottom(), markerImage);  // the marker's lower-left corner
}

bool Slider::drawsThroughBatch() const { return isExactly(*this); }
