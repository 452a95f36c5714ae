// The registry of all controls: their order, focus, highlight and shown state.
#include "widget_registry.h"

#include <zvk/widgets/widget.h>

#include <algorithm>
#include <cstddef>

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

void forEachShownControl(const std::function<void(Widget&)>& visit) {
    const Walk walk;
    Position at = widgetRegistry.widgets.begin();
    // Controls registered during the walk are left for the next one.
    for (std::size_t n = widgetRegistry.widgets.size(); n > 0; --n, ++at)
        if (usable(*at)) visit(**at);
}

Widget* controlAtView(ViewPoint p) {
    Widget* found = nullptr;
    forEachShownControl([p, &found](Widget& widget) {
        if (widget.contains(p)) found = &widget;
    });
    return found;
}

Widget* controlAt(int px, int py) { return controlAtView(pixelToView(px, py)); }

Widget* focusedControl() {
    const Position focus = widgetRegistry.focus;
    return focus == widgetRegistry.widgets.end() ? nullptr : *focus;
}

bool keysGoToTextInput() {
    const Widget* focused = focusedControl();
    return focused && focused->takesTyping();
}

void focusNextControl() {
    const Position next = nextUsable(widgetRegistry.focus);
    if (next == widgetRegistry.widgets.end()) return;
    widgetRegistry.focus = next;
    widgetRegistry.hovered = *next;
}
