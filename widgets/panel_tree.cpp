// The panels' children and the modal panels: who lies inside whom, the drawing order that puts each panel's
// children after it in the order of adding, and the modal panel on top, which alone takes input.
#include <zvk/widgets/panel.h>

#include <algorithm>
#include <iterator>
#include <list>

#include "widget_registry.h"

namespace {

// Takes the control and everything inside it out of the drawing order, keeping their order. They need not lie
// together: a modal panel inside another goes on top alone.
std::list<Widget*> takeTree(const Widget* root) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    std::list<Widget*> tree;
    for (Position at = widgets.begin(); at != widgets.end();) {
        const Position next = std::next(at);
        if (*at && isWithin(*at, root)) tree.splice(tree.end(), widgets, at);
        at = next;
    }
    return tree;
}

// The position after the control and everything inside it, in drawing order.
Position afterTree(const Widget* root) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    Position after = widgets.end();
    for (Position at = widgets.begin(); at != widgets.end(); ++at)
        if (*at && isWithin(*at, root)) after = std::next(at);
    return after;
}

// The control is no child of any panel.
void unlink(const Widget* child) {
    std::vector<Link>& links = widgetRegistry.links;
    links.erase(std::remove_if(links.begin(), links.end(), [child](const Link& l) { return l.child == child; }), links.end());
}

// The panel is no longer set modal.
void forgetModal(const Widget* panel) {
    std::vector<const Widget*>& panels = widgetRegistry.modalPanels;
    panels.erase(std::remove(panels.begin(), panels.end(), panel), panels.end());
}

bool isModal(const Widget* panel) {
    const std::vector<const Widget*>& panels = widgetRegistry.modalPanels;
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// The first control inside the panel that takes keys.
Position firstKeyTaker(const Widget* panel) {
    std::list<Widget*>& widgets = widgetRegistry.widgets;
    return std::find_if(widgets.begin(), widgets.end(), [panel](const Widget* w) {
        return w != panel && reachable(w) && isWithin(w, panel) && w->takesKeys();
    });
}

}  // namespace

Widget* parentOf(const Widget* widget) {
    for (const Link& link : widgetRegistry.links)
        if (link.child == widget) return link.panel;
    return nullptr;
}

bool isWithin(const Widget* widget, const Widget* ancestor) {
    for (const Widget* at = widget; at; at = parentOf(at))
        if (at == ancestor) return true;
    return false;
}

void linkChild(Widget* child, Widget* panel) {
    if (!child || isWithin(panel, child)) throw "Invalid argument";  // a panel cannot lie inside its own child
    unlink(child);
    std::list<Widget*> tree = takeTree(child);
    widgetRegistry.widgets.splice(afterTree(panel), tree);
    widgetRegistry.links.push_back({child, panel});
    dropUnusable();
}

Widget* activeModal() {
    const std::vector<Modal>& modals = widgetRegistry.modals;
    for (auto at = modals.rbegin(); at != modals.rend(); ++at)
        if (usable(at->panel)) return at->panel;
    return nullptr;
}

void raiseModal(Widget* panel) {
    if (!isModal(panel) || !usable(panel)) return;
    lowerModal(panel);
    widgetRegistry.modals.push_back({panel, focusedControl()});
    std::list<Widget*> tree = takeTree(panel);
    widgetRegistry.widgets.splice(widgetRegistry.widgets.end(), tree);
    widgetRegistry.claim = widgetRegistry.widgets.end();
    widgetRegistry.focus = firstKeyTaker(panel);
    dropUnusable();
}

void lowerModal(Widget* panel) {
    std::vector<Modal>& modals = widgetRegistry.modals;
    const auto at = std::find_if(modals.begin(), modals.end(), [panel](const Modal& m) { return m.panel == panel; });
    if (at == modals.end()) return;
    const bool onTop = at + 1 == modals.end();
    Widget* before = at->focusBefore;
    modals.erase(at);
    if (onTop && focusable(before)) widgetRegistry.focus = positionOf(before);
    dropUnusable();
}

void setModal(Panel* panel, bool modal) {
    if (!modal) {
        forgetModal(panel);
        return lowerModal(panel);
    }
    if (!isModal(panel)) widgetRegistry.modalPanels.push_back(panel);
    raiseModal(panel);
}

void forgetInPanels(const Widget* widget) {
    unlink(widget);
    forgetModal(widget);
    for (Modal& modal : widgetRegistry.modals)
        if (modal.focusBefore == widget) modal.focusBefore = nullptr;
}
