// The slider: the value set by a click or the arrow keys, and the track line and marker.
#include <zvk/widgets/slider.h>

#include <GL/glut.h>
#include <zvk/overlay/colour.h>
#include <zvk/overlay/drawing.h>
#include <zvk/widgets/icons.h>

#include <utility>

#include "callback.h"
#include "input.h"

namespace {

const double keyStep = 0.01;  // one arrow key's change of the value

// The track line, from the slider's rectangle and the cell size: four cell rows down, the full width, no height;
// the value runs along it. The caption is the label's, and the whole rectangle is pressed anywhere.
Rect trackOf(const Slider& slider) { return {slider.left, slider.top - 4 * cellSize, slider.width, 0}; }

}  // namespace

Slider::Slider(float x, float y, float width, float height, const std::string& caption,
               std::function<void(float)> changeCallback)
    : Label(x, y, width, height, caption), value(1), changeCallback(std::move(changeCallback)) {}

void Slider::setValue(float v) {
    value = v > 1 ? 1 : v >= 0 ? v : 0;
    requestRedraw();
}

// The value from the pointer's x along the track.
float Slider::valueAt(float x) const {
    const Rect track = trackOf(*this);
    return (x - track.left) / track.width;
}

void Slider::onMouse(int, int, float x, float) {
    setValue(valueAt(x));
    callBack(changeCallback, value);
}

void Slider::onDrag(float x, float) {
    const float before = value;
    setValue(valueAt(x));
    if (value != before) callBack(changeCallback, value);
}

void Slider::onSpecialKey(int key, int, int) {
    const float before = value;
    if (key == GLUT_KEY_LEFT) setValue(static_cast<float>(value - keyStep));
    if (key == GLUT_KEY_RIGHT) setValue(static_cast<float>(value + keyStep));
    if (value != before && keyChangesCallBack()) callBack(changeCallback, value);
}

void Slider::draw() {
    const Rect track = trackOf(*this);
    Label::draw();
    GLfloat c[4];  // the track line, in the control's colour
    controlColour(c);
    drawLine(track.left, track.top, track.right(), track.top, c);
    drawIcon(track.left + value * track.width, track.bottom(), markerImage);  // the marker's lower-left corner
}

bool Slider::drawsThroughBatch() const { return isExactly(*this); }

bool Slider::takesKeys() const { return true; }

float Slider::naturalHeight() const { return 5; }
