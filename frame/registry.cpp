// The registry of all controls and the routing of GLUT input to them.
#include "registry.h"

#include <algorithm>

#include "../widgets/widget.h"
#include "frame.h"

namespace {

WidgetRegistry registry;  // every control, the focus and the highlight

}  // namespace

WidgetRegistry& widgetRegistry = registry;

bool registerWidget(Widget* widget) {
    widgetRegistry.widgets.push_back(widget);
    ++widgetRegistry.count;
    widgetRegistry.focus = widgetRegistry.widgets.begin();
    return true;
}

void unregisterWidget(Widget* widget) {
    const auto found = std::find(widgetRegistry.widgets.begin(), widgetRegistry.widgets.end(), widget);
    if (found == widgetRegistry.widgets.end()) return;
    widgetRegistry.widgets.erase(found);
    --widgetRegistry.count;
    widgetRegistry.focus = widgetRegistry.widgets.begin();
    if (widgetRegistry.hovered == widget) widgetRegistry.hovered = nullptr;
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

void routeKeyboard(unsigned char key, int x, int y) {
    if (key == '\t') {
        if (widgetRegistry.count == 0) return;
        if (++widgetRegistry.focus == widgetRegistry.widgets.end()) widgetRegistry.focus = widgetRegistry.widgets.begin();
        widgetRegistry.hovered = *widgetRegistry.focus;
        return;
    }
    if (widgetRegistry.count != 0) (*widgetRegistry.focus)->onKey(key, x, y);
    if (keyboardHook) keyboardHook(key, x, y);
}

void routeSpecial(int key, int x, int y) {
    if (widgetRegistry.count != 0) (*widgetRegistry.focus)->onSpecialKey(key, x, y);
    if (specialHook) specialHook(key, x, y);
}

void routeMouse(int button, int state, int px, int py) {
    const ViewPoint p = pixelToView(px, py);
    for (Widget* widget : widgetRegistry.widgets)
        if (hitRect(p.x, p.y, widget->left, widget->top, widget->width, widget->height)) widget->onMouse(button, state, p.x, p.y);
}

void routePassiveMotion(int px, int py) {
    const ViewPoint p = pixelToView(px, py);
    for (Widget* widget : widgetRegistry.widgets)
        if (hitRect(p.x, p.y, widget->left, widget->top, widget->width, widget->height)) widgetRegistry.hovered = widget;
}
