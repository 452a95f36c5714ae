// The registry of all controls, their shown state, and the routing of GLUT input to them.
#include "registry.h"

#include <GL/glut.h>

#include <algorithm>
#include <cstddef>

#include "../widgets/text_input.h"
#include "../widgets/widget.h"
#include "frame.h"

namespace {

WidgetRegistry registry;  // every control, the focus and the highlight

}  // namespace

WidgetRegistry& widgetRegistry = registry;

namespace {

using Position = std::list<Widget*>::iterator;

// A control that input and drawing may reach: not removed, not hidden.
bool usable(const Widget* widget) { return widget && isShown(widget); }

// The first usable control after `from` in cyclic order, `from` itself last; end() if there is none.
Position nextUsable(Position from) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    if (widgets.empty()) return widgets.end();
    Position at = from == widgets.end() ? std::prev(widgets.end()) : from;  // so the first step lands on begin()
    for (std::size_t n = widgets.size(); n > 0; --n) {
        if (++at == widgets.end()) at = widgets.begin();
        if (usable(*at)) return at;
    }
    return widgets.end();
}

// Passes the focus on from the control at `from`, which is about to become unusable.
void moveFocusFrom(Position from) {
    if (widgetRegistry.focus != from) return;
    const Position next = nextUsable(from);
    widgetRegistry.focus = next == from ? widgetRegistry.widgets.end() : next;
}

// Counts a walk over the widgets for its lifetime; the last one to end sweeps out the removed controls.
class Walk {
public:
    Walk() { ++widgetRegistry.walking; }
    ~Walk() {
        if (--widgetRegistry.walking == 0) widgetRegistry.widgets.remove(nullptr);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
};

struct MouseEvent {
    int button, state;
    ViewPoint at;
};

bool isWheel(int button) { return button == wheelUpButton || button == wheelDownButton; }

// The point lies on the control's rectangle, edges included.
bool hits(const Widget& widget, ViewPoint p) { return hitRect(p.x, p.y, widget.left, widget.top, widget.width, widget.height); }

}  // namespace

bool registerWidget(Widget* widget) {
    widgetRegistry.widgets.push_back(widget);
    ++widgetRegistry.count;
    widgetRegistry.focus = widgetRegistry.widgets.begin();
    if (!usable(*widgetRegistry.focus)) widgetRegistry.focus = nextUsable(widgetRegistry.focus);
    return true;
}

void unregisterWidget(Widget* widget) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    const Position found = std::find(widgets.begin(), widgets.end(), widget);
    if (found == widgets.end()) return;
    *found = nullptr;  // unusable from here on, and so never the focus
    moveFocusFrom(found);
    if (widgetRegistry.walking == 0) widgets.erase(found);
    --widgetRegistry.count;
    std::vector<const Widget*>& hidden = widgetRegistry.hidden;
    hidden.erase(std::remove(hidden.begin(), hidden.end(), widget), hidden.end());
    if (widgetRegistry.hovered == widget) widgetRegistry.hovered = nullptr;
}

void setShown(Widget* widget, bool shown) {
    if (shown == isShown(widget)) return;
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    std::vector<const Widget*>& hidden = widgetRegistry.hidden;
    const Position at = std::find(widgets.begin(), widgets.end(), widget);
    if (shown) {
        hidden.erase(std::find(hidden.begin(), hidden.end(), widget));
        if (widgetRegistry.focus == widgets.end()) widgetRegistry.focus = at;  // the only control that can take keys
        return;
    }
    hidden.push_back(widget);
    moveFocusFrom(at);
    if (widgetRegistry.hovered == widget) widgetRegistry.hovered = nullptr;
}

bool isShown(const Widget* widget) {
    const std::vector<const Widget*>& hidden = widgetRegistry.hidden;
    return std::find(hidden.begin(), hidden.end(), widget) == hidden.end();
}

void forEachShownWidget(const std::function<void(Widget&)>& visit) {
    const Walk walk;
    Position at = widgetRegistry.widgets.begin();
    // Controls registered during the walk are left for the next one.
    for (std::size_t n = widgetRegistry.widgets.size(); n > 0; --n, ++at)
        if (usable(*at)) visit(**at);
}

Widget* controlAt(int px, int py) {
    struct Search {
        ViewPoint at;
        Widget* found;
    } search{pixelToView(px, py), nullptr};
    forEachShownWidget([&search](Widget& widget) {
        if (hits(widget, search.at)) search.found = &widget;
    });
    return search.found;
}

bool keysGoToTextInput() {
    const Position focus = widgetRegistry.focus;
    return focus != widgetRegistry.widgets.end() && dynamic_cast<TextInput*>(*focus) != nullptr;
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
        const Position next = nextUsable(widgetRegistry.focus);
        if (next == widgetRegistry.widgets.end()) return;
        widgetRegistry.focus = next;
        widgetRegistry.hovered = *next;
        return;
    }
    if (widgetRegistry.focus != widgetRegistry.widgets.end()) (*widgetRegistry.focus)->onKey(key, x, y);
    if (keyboardHook) keyboardHook(key, x, y);
}

void routeSpecial(int key, int x, int y) {
    if (widgetRegistry.focus != widgetRegistry.widgets.end()) (*widgetRegistry.focus)->onSpecialKey(key, x, y);
    if (specialHook) specialHook(key, x, y);
}

void routeMouse(int button, int state, int px, int py) {
    if (isWheel(button)) {
        // A notch scrolls the control under the pointer on its press; it is never a click.
        Widget* under = state == GLUT_DOWN ? controlAt(px, py) : nullptr;
        if (under) under->onWheel(button == wheelDownButton ? 1 : -1);
    } else {
        const MouseEvent event{button, state, pixelToView(px, py)};
        forEachShownWidget([&event](Widget& widget) {
            if (hits(widget, event.at)) widget.onMouse(event.button, event.state, event.at.x, event.at.y);
        });
    }
    if (mouseHook) mouseHook(button, state, px, py);
}

void routePassiveMotion(int px, int py) {
    if (Widget* under = controlAt(px, py)) widgetRegistry.hovered = under;
    if (passiveMotionHook) passiveMotionHook(px, py);
}
