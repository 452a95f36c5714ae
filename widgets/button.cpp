// The button: press detection and the centred caption.
#include <zvk/widgets/button.h>

#include <GL/glut.h>
#include <zvk/overlay/draw_text.h>

#include <utility>

#include "callback.h"
#include "input.h"

namespace {

// The caption's line, from the button's rectangle, the caption's length and the cell size: one line, no height
// bound, the box's width from its start. The whole box is pressed anywhere.
Rect captionLine(const Button& button) {
    const float c = cellSize, L = button.left, T = button.top, W = button.width, H = button.height;
    const int n = static_cast<int>(button.caption.size());
    // A caption that fits is centred, its length halved as an integer; one that does not starts a cell in.
    const float offset = n * c < W ? W / 2 - static_cast<float>(n / 2) * c : c;
    return {L + offset, T - H / 2 + c / 2, W, 0};
}

}  // namespace

Button::Button(float x, float y, float width, float height, const char* caption, std::function<void()> pressCallback)
    : Label(x, y, width, height, caption), pressCallback(std::move(pressCallback)) {}

void Button::onMouse(int, int state, float, float) {
    if (state == GLUT_DOWN) callBack(pressCallback);
}

void Button::onKey(unsigned char key, int, int) {
    if (pressesFocused(key)) callBack(pressCallback);
}

void Button::draw() {
    const Rect line = captionLine(*this);
    drawFrame();
    drawText(line.left, line.top, line.width, line.height, caption.c_str(), static_cast<int>(caption.size()));
}

bool Button::drawsThroughBatch() const { return isExactly(*this); }

bool Button::takesKeys() const { return true; }

float Button::naturalHeight() const { return 3; }
