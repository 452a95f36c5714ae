// The registry of all controls: their order, focus, highlight and shown state.
#include "widget_registry.h"

#include <zvk/widgets/widget.h>

#include <algorithm>
#include <cstddef>

#include "input_rules.h"

namespace {

WidgetRegistry registry;  // every control, the focus and the highlight

}  // namespace

WidgetRegistry& widgetRegistry = registry;

namespace {

using Position = std::list<Widget*>::iterator;

// A control that input and drawing may reach: not removed, not hidden.
bool usable(const Widget* widget) { return widget && isShown(widget); }

// A control the focus may rest on under the rules in force.
bool focusable(const Widget* widget) { return usable(widget) && (!rules().focusNeedsKeys || widget->takesKeys()); }

// The first focusable control after `from` in cyclic order (before it, going back), `from` itself last; end() if
// there is none.
Position nextFocusable(Position from, bool back = false) {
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

// Passes the focus on from the control at `from`, which is about to become unusable.
void moveFocusFrom(Position from) {
    if (widgetRegistry.focus != from) return;
    const Position next = nextFocusable(from);
    widgetRegistry.focus = next == from ? widgetRegistry.widgets.end() : next;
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

// The claim never rests on a removed control, whose node a walk's end sweeps out.
void skipRemovedClaim() {
    Position& claim = widgetRegistry.claim;
    while (claim != widgetRegistry.widgets.end() && *claim == nullptr) ++claim;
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
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    widgets.push_back(widget);
    ++widgetRegistry.count;
    if (!rules().registrationKeeps) {
        widgetRegistry.focus = widgets.begin();
        if (!focusable(*widgetRegistry.focus)) widgetRegistry.focus = nextFocusable(widgetRegistry.focus);
    } else if (widgetRegistry.focus == widgets.end() && widgetRegistry.claim == widgets.end()) {
        widgetRegistry.claim = std::prev(widgets.end());
    }
    return true;
}

void unregisterWidget(Widget* widget) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    const Position found = std::find(widgets.begin(), widgets.end(), widget);
    if (found == widgets.end()) return;
    *found = nullptr;  // unusable from here on, and so never the focus
    moveFocusFrom(found);
    skipRemovedClaim();
    if (widgetRegistry.captured == widget) widgetRegistry.captured = nullptr;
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
    settleClaim();
    if (shown) {
        hidden.erase(std::find(hidden.begin(), hidden.end(), widget));
        // The only control that can take keys.
        if (widgetRegistry.focus == widgets.end() && focusable(widget)) widgetRegistry.focus = at;
        return;
    }
    hidden.push_back(widget);
    moveFocusFrom(at);
    if (widgetRegistry.hovered == widget) widgetRegistry.hovered = nullptr;
    if (widgetRegistry.captured == widget) widgetRegistry.captured = nullptr;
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
    settleClaim();
    const Position focus = widgetRegistry.focus;
    return focus == widgetRegistry.widgets.end() ? nullptr : *focus;
}

void setFocus(Widget* widget) {
    settleClaim();
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    if (!widget) return static_cast<void>(widgetRegistry.focus = widgets.end());
    const Position at = std::find(widgets.begin(), widgets.end(), widget);
    if (at != widgets.end() && focusable(widget)) widgetRegistry.focus = at;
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
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    widgetRegistry.claim = widgets.end();
    widgetRegistry.focus = focusable(under) ? std::find(widgets.begin(), widgets.end(), under) : widgets.end();
}

void settleRegistry() {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    widgetRegistry.claim = widgets.end();
    widgetRegistry.captured = nullptr;
    if (widgetRegistry.focus == widgets.end() || !focusable(*widgetRegistry.focus))
        widgetRegistry.focus = nextFocusable(widgetRegistry.focus);
}
