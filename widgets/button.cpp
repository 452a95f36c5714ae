// The button: press detection and the centred caption.
#include "button.h"

#include "../frame/frame.h"
#include "../frame/registry.h"
#include "../text/draw_text.h"

Button::Button(float x, float y, float width, float height, const char* caption, void (*pressCallback)())
    : Label(x, y, width, height, caption), pressCallback(pressCallback) {}

void Button::onMouse(int, int state, float x, float y) {
    if (state == 0 && hitRect(x, y, left, top, width, height) && pressCallback) pressCallback();
}

void Button::onKey(unsigned char key, int, int) {
    if (key == ' ' && pressCallback) pressCallback();
}

void Button::draw() {
    const float c = cellSize, L = left, T = top, W = width, H = height;
    const int n = static_cast<int>(caption.size());
    // A caption that fits is centred, its length halved as an integer; one that does not starts a cell in.
    const float offset = n * c < W ? W / 2 - static_cast<float>(n / 2) * c : c;
    drawFrame();
    drawText(L + offset, T - H / 2 + c / 2, W, 0, caption.c_str(), n);
}
