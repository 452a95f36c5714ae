// The panels' trees (tabs' pages among them) and the modal panels: who lies inside whom, the drawing order that puts
// each panel's children after it in the order of adding, a pressed movable panel raised, and the modal panel on top,
// which alone takes input.
#include <zvk/widgets/panel.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "input.h"
#include "widget_registry.h"

namespace {

// A shown modal panel, and the control that had the focus before it was shown.
struct Modal {
    Widget* panel;
    Widget* focusBefore;
};

struct Modals {
    std::vector<Modal> raised;  // the shown modal panels, the one on top last
    unsigned topStamp = 0;      // the tree's stamp that `top` was found at
    Widget* top = nullptr;      // the shown modal panel on top then
    unsigned marks = 0;         // the last mark given to a tree
    std::vector<Widget*> pending;  // scratch: the controls of a tree still to mark, kept so that a raise allocates nothing
} modals;

// Marks the control and everything inside it with a mark of their own, and returns it.
unsigned markTree(Widget* root) {
    const unsigned mark = ++modals.marks;
    std::vector<Widget*>& pending = modals.pending;
    pending.assign(1, root);
    while (!pending.empty()) {
        ControlRecord* record = recordOf(pending.back());
        pending.pop_back();
        record->mark = mark;
        pending.insert(pending.end(), record->children.begin(), record->children.end());
    }
    return mark;
}

bool marked(const Widget* widget, unsigned mark) { return widget && recordOf(widget)->mark == mark; }

// Takes the control and everything inside it out of the drawing order, keeping their order. They need not lie
// together: a modal panel inside another goes on top alone.
DrawingOrder takeTree(Widget* root) {
    DrawingOrder& order = drawingOrder();
    const unsigned mark = markTree(root);
    DrawingOrder tree;
    for (Position at = order.begin(); at != order.end();) {
        const Position next = std::next(at);
        if (marked(*at, mark)) tree.splice(tree.end(), order, at);
        at = next;
    }
    return tree;
}

// The position after the control and everything inside it, in drawing order.
Position afterTree(Widget* root) {
    DrawingOrder& order = drawingOrder();
    const unsigned mark = markTree(root);
    Position after = order.end();
    for (Position at = order.begin(); at != order.end(); ++at)
        if (marked(*at, mark)) after = std::next(at);
    return after;
}

// The control is no child of any panel; the rows it leaves move up.
void unlink(ControlRecord& child) {
    if (!child.parent) return;
    ControlRecord& panel = *recordOf(child.parent);
    panel.children.erase(std::find(panel.children.begin(), panel.children.end(), child.control));
    child.parent = nullptr;
    if (child.placement.kind == Placement::row && !panel.closing) placeTree(panel.control);
}

// Whether the panel and every panel it lies in are shown, found without what the registry derives from them.
bool raisable(const Widget* panel) {
    for (const Widget* at = panel; at; at = parentOf(at)) {
        const ControlRecord* record = recordOf(at);
        if (record->hidden || *record->position == nullptr) return false;
    }
    return true;
}

}  // namespace

void linkChild(Widget* child, Widget* parent) {
    if (!child || !parent || isWithin(parent, child)) throw "Invalid argument";  // a parent cannot lie inside its own child
    ControlRecord& record = *recordOf(child);
    unlink(record);
    DrawingOrder tree = takeTree(child);
    drawingOrder().splice(afterTree(parent), tree);
    record.parent = parent;
    recordOf(parent)->children.push_back(child);
    treeChanged();
    dropUnusable();
}

void deleteChildren(Widget* parent) {
    ControlRecord& record = *recordOf(parent);
    record.closing = true;
    while (!record.children.empty()) delete record.children.front();
}

void moveTreeToEnd(Widget* root) {
    DrawingOrder tree = takeTree(root);
    DrawingOrder& order = drawingOrder();
    order.splice(order.end(), tree);
}

void raiseWindowOf(Widget* pressed) {
    Widget* top = pressed;
    while (parentOf(top)) top = parentOf(top);
    const Panel* panel = dynamic_cast<const Panel*>(top);
    if (!panel || !panel->movable || recordOf(panel)->modal) return;
    // Above every other control but the shown modal panels, which stay on top.
    DrawingOrder tree = takeTree(top);
    DrawingOrder& order = drawingOrder();
    const Widget* lowestModal = lowestRaisedModal();
    order.splice(lowestModal ? recordOf(lowestModal)->position : order.end(), tree);
}

Widget* activeModal() {
    if (modals.topStamp == treeStamp()) return modals.top;
    const auto top = std::find_if(modals.raised.rbegin(), modals.raised.rend(), [](const Modal& m) { return raisable(m.panel); });
    modals.top = top == modals.raised.rend() ? nullptr : top->panel;
    modals.topStamp = treeStamp();
    return modals.top;
}

Widget* lowestRaisedModal() { return modals.raised.empty() ? nullptr : modals.raised.front().panel; }

void raiseModal(Widget* panel) {
    if (!recordOf(panel)->modal || !usable(panel)) return;
    lowerModal(panel);
    modals.raised.push_back({panel, focusedControl()});
    moveTreeToEnd(panel);
    treeChanged();
    focusFirstInside(panel);
}

void lowerModal(Widget* panel) {
    std::vector<Modal>& raised = modals.raised;
    const auto at = std::find_if(raised.begin(), raised.end(), [panel](const Modal& m) { return m.panel == panel; });
    if (at == raised.end()) return;
    const bool onTop = at + 1 == raised.end();
    Widget* before = at->focusBefore;
    raised.erase(at);
    treeChanged();
    if (onTop) focusBack(before);
    dropUnusable();
}

void setModal(Panel* panel, bool modal) {
    ControlRecord* record = recordOf(panel);
    if (!record) throw "Invalid argument";
    record->modal = modal;
    if (!modal) return lowerModal(panel);
    raiseModal(panel);
}

void forgetInPanels(Widget* widget) {
    ControlRecord& record = *recordOf(widget);
    unlink(record);
    for (Widget* child : record.children) recordOf(child)->parent = nullptr;
    for (Modal& modal : modals.raised)
        if (modal.focusBefore == widget) modal.focusBefore = nullptr;
}
