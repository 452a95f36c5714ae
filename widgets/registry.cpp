// The registry of all controls: registration, removal, the shown state and the walks over them.
#include "widget_registry.h"

#include <zvk/widgets/style.h>
#include <zvk/widgets/widget.h>

#include <algorithm>
#include <cstddef>

#include "input_rules.h"

namespace {

WidgetRegistry registry;  // every control, the focus and the highlight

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

// The claim never rests on a removed control, whose node a walk's end sweeps out.
void skipRemovedClaim() {
    Position& claim = widgetRegistry.claim;
    while (claim != widgetRegistry.widgets.end() && *claim == nullptr) ++claim;
}

}  // namespace

WidgetRegistry& widgetRegistry = registry;

bool registerWidget(Widget* widget) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    // A new control comes before the modal panels on top, which stay on top.
    Position at = widgets.end();
    if (!widgetRegistry.modals.empty()) at = positionOf(widgetRegistry.modals.front().panel);
    const Position added = widgets.insert(at, widget);
    ++widgetRegistry.count;
    if (!rules().registrationKeeps) {
        widgetRegistry.focus = widgets.begin();
        if (!focusable(*widgetRegistry.focus)) widgetRegistry.focus = nextFocusable(widgetRegistry.focus);
    } else if (widgetRegistry.focus == widgets.end() && widgetRegistry.claim == widgets.end()) {
        widgetRegistry.claim = added;
    }
    return true;
}

void unregisterWidget(Widget* widget) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    const Position found = positionOf(widget);
    if (found == widgets.end()) return;
    *found = nullptr;  // unusable from here on, and so never the focus
    if (widgetRegistry.hovered == widget) widgetRegistry.hovered = nullptr;
    if (widgetRegistry.captured == widget) widgetRegistry.captured = nullptr;
    lowerModal(widget);
    forgetInPanels(widget);
    forgetPlacement(widget);
    resetStyle(widget);
    dropUnusable();
    skipRemovedClaim();
    if (widgetRegistry.walking == 0) widgets.erase(found);
    --widgetRegistry.count;
    for (std::vector<const Widget*>* marks : {&widgetRegistry.hidden, &widgetRegistry.disabled})
        marks->erase(std::remove(marks->begin(), marks->end(), widget), marks->end());
}

void setShown(Widget* widget, bool shown) {
    std::vector<const Widget*>& hidden = widgetRegistry.hidden;
    const bool wasHidden = std::find(hidden.begin(), hidden.end(), widget) != hidden.end();
    if (shown != wasHidden) return;
    settleClaim();
    if (shown) {
        hidden.erase(std::find(hidden.begin(), hidden.end(), widget));
        raiseModal(widget);
        // The only control that can take keys.
        if (widgetRegistry.focus == widgetRegistry.widgets.end() && focusable(widget))
            widgetRegistry.focus = positionOf(widget);
        // A modal panel inside it may take input again, and the focus, highlight and capture must lie inside it.
        return dropUnusable();
    }
    hidden.push_back(widget);
    lowerModal(widget);
    dropUnusable();
}

namespace {

// Whether the control or a panel it lies in carries the mark.
bool markedWithin(const std::vector<const Widget*>& marks, const Widget* widget) {
    for (const Widget* at = widget; at; at = parentOf(at))
        if (std::find(marks.begin(), marks.end(), at) != marks.end()) return true;
    return false;
}

}  // namespace

bool isShown(const Widget* widget) { return !markedWithin(widgetRegistry.hidden, widget); }

void setEnabled(Widget* widget, bool enabled) {
    std::vector<const Widget*>& disabled = widgetRegistry.disabled;
    disabled.erase(std::remove(disabled.begin(), disabled.end(), widget), disabled.end());
    if (!enabled) disabled.push_back(widget);
    dropUnusable();
}

bool isEnabled(const Widget* widget) { return !markedWithin(widgetRegistry.disabled, widget); }

bool usable(const Widget* widget) { return widget && isShown(widget); }

bool reachable(const Widget* widget) {
    const Widget* top = activeModal();
    return usable(widget) && isEnabled(widget) && (!top || isWithin(widget, top));
}

Position positionOf(const Widget* widget) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    return std::find(widgets.begin(), widgets.end(), widget);
}

void forEachShownControl(const std::function<void(Widget&)>& visit) {
    const Walk walk;
    Position at = widgetRegistry.widgets.begin();
    // Controls registered during the walk are left for the next one.
    for (std::size_t n = widgetRegistry.widgets.size(); n > 0; --n, ++at)
        if (usable(*at)) visit(**at);
}

Widget* controlAtView(ViewPoint p) {
    placeControls();
    Widget* found = nullptr;
    forEachShownControl([p, &found](Widget& widget) {
        if (reachable(&widget) && widget.contains(p)) found = &widget;
    });
    return found;
}

Widget* controlAt(int px, int py) { return controlAtView(pixelToView(px, py)); }

bool controlShownAt(ViewPoint p) {
    placeControls();
    bool covered = false;
    forEachShownControl([p, &covered](Widget& widget) { covered |= widget.contains(p); });
    return covered;
}

void dropUnusable() {
    if (widgetRegistry.focus != widgetRegistry.widgets.end() && !focusable(*widgetRegistry.focus)) {
        const Position from = widgetRegistry.focus;
        const Position next = nextFocusable(from);
        widgetRegistry.focus = next == from ? widgetRegistry.widgets.end() : next;
    }
    if (!reachable(widgetRegistry.hovered)) widgetRegistry.hovered = nullptr;
    if (!reachable(widgetRegistry.captured)) widgetRegistry.captured = nullptr;
}
