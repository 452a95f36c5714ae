// The placements: controls placed by the window's edges, by fractions of a panel's inner area or in its rows,
// applied when a placement is made and again, panels before the controls inside them, whenever the window's size
// or the text scale changes.
#include "placement.h"

#include <zvk/widgets/anchor.h>
#include <zvk/widgets/panel.h>

#include <cmath>

#include "../view/view_setup.h"
#include "widget_registry.h"

namespace {

bool finite(float v) { return std::isfinite(v); }

// The control's rectangle by a window anchor: columns from the left, the middle or the right edge, rows from the
// top, the middle or the bottom.
Rect anchoredRect(const Placement& p) {
    const float c = cellSize, w = p.width * c, h = p.height * c;
    const ViewPoint corner = viewCorner();  // the window's top-right corner; the bottom-left one is its negative
    const int column = static_cast<int>(p.anchor) % 3, line = static_cast<int>(p.anchor) / 3;
    const float left = column == 0 ? -corner.x + p.x * c : column == 1 ? -w / 2 + p.x * c : corner.x - p.x * c - w;
    const float top = line == 0 ? corner.y - p.y * c : line == 1 ? h / 2 - p.y * c : -corner.y + p.y * c + h;
    return {left, top, w, h};
}

Rect innerAreaOf(const Widget* panel) { return static_cast<const Panel*>(panel)->innerArea(); }

// How far below the inner area's top the row starts: the panel's rows before it, one cell apart.
float rowOffset(const ControlRecord& record) {
    float above = 0;
    for (const Widget* sibling : recordOf(record.parent)->children) {
        if (sibling == record.control) break;
        const Placement& q = recordOf(sibling)->placement;
        if (q.kind == Placement::row) above += (q.height + 1) * cellSize;
    }
    return above;
}

// Sets the control's rectangle by its placement; a row `above` below the inner area's top.
void placeOne(ControlRecord& record, float above) {
    const Placement& p = record.placement;
    Rect& rect = *record.control;
    if (p.kind == Placement::anchored) {
        rect = anchoredRect(p);
    } else if (p.kind == Placement::row) {
        const Rect inner = innerAreaOf(record.parent);
        rect = {inner.left, inner.top - above, inner.width, p.height * cellSize};
    } else if (p.kind == Placement::fraction) {
        const Rect inner = innerAreaOf(record.parent);
        rect = {inner.left + p.x * inner.width, inner.top - p.y * inner.height, p.width * inner.width, p.height * inner.height};
    }
}

// Places the panel's children in the order of adding, rows one under another, and what lies inside them.
void placeChildren(const ControlRecord& panel) {
    float above = 0;
    for (Widget* child : panel.children) {
        ControlRecord& record = *recordOf(child);
        placeOne(record, above);
        if (record.placement.kind == Placement::row) above += (record.placement.height + 1) * cellSize;
        placeChildren(record);
    }
}

// Every placement again, after a change of the view.
void placeAll() {
    for (Widget* widget : drawingOrder()) {
        const ControlRecord* record = recordOf(widget);
        if (record && !record->parent) placeTree(widget);
    }
}

// The control's placement from now on, in place of any it had, applied at once.
void replace(Widget* control, const Placement& placement) {
    if (!control) throw "Invalid argument";
    setViewListener(placeAll);
    recordOf(control)->placement = placement;
    placeTree(control);
}

}  // namespace

void placeTree(Widget* root) {
    ControlRecord& record = *recordOf(root);
    placeOne(record, record.placement.kind == Placement::row ? rowOffset(record) : 0);
    placeChildren(record);
}

void anchorTo(Widget* control, Anchor anchor, float x, float y, float width, float height) {
    if (!finite(x) || !finite(y) || !(width >= 0) || !(height >= 0) || !finite(width) || !finite(height))
        throw "Invalid argument";
    replace(control, {Placement::anchored, anchor, x, y, width, height});
}

void placeInPanel(Widget* control) {
    const Rect& r = *control;  // the overlay square's fractions, as the constructors take them
    replace(control, {Placement::fraction, Anchor::topLeft, (r.left + 1) / 2, (1 - r.top) / 2, r.width / 2, r.height / 2});
}

void placeInRow(Widget* control, float height) { replace(control, {Placement::row, Anchor::topLeft, 0, 0, 0, height}); }
