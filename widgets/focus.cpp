// The focus: where keys go, how Tab, Shift+Tab and presses move it, and the claim of a new control under the
// modern rules.
#include <zvk/widgets/widget.h>

#include <algorithm>
#include <cstddef>

#include "input_rules.h"
#include "widget_registry.h"

bool focusable(const Widget* widget) { return reachable(widget) && (!rules().focusNeedsKeys || widget->takesKeys()); }

Position nextFocusable(Position from, bool back) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    if (widgets.empty()) return widgets.end();
    Position at = from;
    if (from == widgets.end() && !back) at = std::prev(widgets.end());  // so the first step lands on begin()
    for (std::size_t n = widgets.size(); n > 0; --n) {
        if (back) {
            at = at == widgets.begin() ? std::prev(widgets.end()) : std::prev(at);
        } else if (++at == widgets.end()) {
            at = widgets.begin();
        }
        if (focusable(*at)) return at;
    }
    return widgets.end();
}

// Under the modern rules a control registered while none has the focus takes it once it is whole (a control's own
// constructor has run by then, so it can tell whether it takes keys): the first such control that can.
void settleClaim() {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    Position& claim = widgetRegistry.claim;
    for (; claim != widgets.end(); ++claim) {
        if (!focusable(*claim)) continue;
        widgetRegistry.focus = claim;
        break;
    }
    claim = widgets.end();
}

Widget* focusedControl() {
    settleClaim();
    const Position focus = widgetRegistry.focus;
    return focus == widgetRegistry.widgets.end() ? nullptr : *focus;
}

void setFocus(Widget* widget) {
    settleClaim();
    if (!widget) return static_cast<void>(widgetRegistry.focus = widgetRegistry.widgets.end());
    const Position at = positionOf(widget);
    if (at != widgetRegistry.widgets.end() && focusable(widget)) widgetRegistry.focus = at;
}

bool keysGoToTextInput() {
    const Widget* focused = focusedControl();
    return focused && focused->takesTyping();
}

void focusNextControl() {
    settleClaim();
    const Position next = nextFocusable(widgetRegistry.focus);
    if (next == widgetRegistry.widgets.end()) return;
    widgetRegistry.focus = next;
    widgetRegistry.hovered = *next;
}

void focusPreviousControl() {
    settleClaim();
    const Position previous = nextFocusable(widgetRegistry.focus, true);
    if (previous == widgetRegistry.widgets.end()) return;
    widgetRegistry.focus = previous;
    widgetRegistry.hovered = *previous;
}

void focusByPress(Widget* under) {
    widgetRegistry.claim = widgetRegistry.widgets.end();
    widgetRegistry.focus = focusable(under) ? positionOf(under) : widgetRegistry.widgets.end();
}

void settleRegistry() {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    widgetRegistry.claim = widgets.end();
    widgetRegistry.captured = nullptr;
    if (widgetRegistry.focus == widgets.end() || !focusable(*widgetRegistry.focus))
        widgetRegistry.focus = nextFocusable(widgetRegistry.focus);
}
