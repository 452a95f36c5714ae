// The view's measures, the projection that makes view units, and pixels converted to view units.
#include "view_setup.h"

#include <algorithm>

namespace {

// What the public references below lead to.
struct View {
    int width = 0;
    int height = 0;
    float cellSize = 0;
    int textScale = 1;
    float projection[16] = {};
    ViewPoint corner = {};  // the window's top-right corner in view units
    void (*listener)() = nullptr;  // told of every resize and text scale
    bool redrawAsked = false;      // a frame was asked for since the frame last looked
} view;

// One glyph cell in view units, computed in double and stored as a float.
float cellSizeFor(int width, int height) { return static_cast<float>(2.0 / std::min(width, height) * 8 * view.textScale); }

}  // namespace

const int& windowWidth = view.width;
const int& windowHeight = view.height;
const float& cellSize = view.cellSize;
const int& textScale = view.textScale;

void setTextScale(int scale) {
    view.textScale = std::clamp(scale, 1, 4);
    if (view.width > 0) view.cellSize = cellSizeFor(view.width, view.height);
    requestRedraw();
    if (view.listener) view.listener();
}

void resizeView(int width, int height) {
    view.width = std::max(width, 1);
    view.height = std::max(height, 1);
    const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
    const float X = view.width >= view.height ? aspect : 1.0f;
    const float Y = view.width >= view.height ? 1.0f : 1.0f / aspect;
    // Perspective with view units exact at depth -1: (x, y, z, w) -> (x/X, y/Y, -z - w, -z).
    const float projection[16] = {1 / X, 0, 0, 0, 0, 1 / Y, 0, 0, 0, 0, -1, -1, 0, 0, -1, 0};
    std::copy(projection, projection + 16, view.projection);
    view.corner = {X, Y};
    view.cellSize = cellSizeFor(view.width, view.height);
    requestRedraw();
    if (view.listener) view.listener();
}

const float* viewProjection() { return view.projection; }

ViewPoint viewCorner() { return view.corner; }

void setViewListener(void (*listener)()) { view.listener = listener; }

void requestRedraw() { view.redrawAsked = true; }

bool takeRedrawRequest() {
    const bool asked = view.redrawAsked;
    view.redrawAsked = false;
    return asked;
}

ViewPoint pixelToView(int px, int py) {
    const int hw = windowWidth / 2;
    const int hh = windowHeight / 2;
    // In floating point: a shorter side of 1 pixel gives d = 0 and non-finite coordinates that hit nothing.
    const float d = static_cast<float>(std::min(hw, hh));
    return {static_cast<float>(px - hw) / d, -static_cast<float>(py - hh) / d};
}

bool hitRect(float x, float y, float left, float top, float width, float height) {
    return left <= x && x <= left + width && top - height <= y && y <= top;
}
