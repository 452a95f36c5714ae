// The placements: controls placed by the window's edges, by fractions of a panel's inner area or in its rows, tabs'
// pages over their page area,
// applied when a placement is made and again, panels before the controls inside them, whenever the window's size
// or the text scale changes.
#include "placement.h"

#include <zvk/overlay/drawing.h>
#include <zvk/widgets/anchor.h>
#include <zvk/widgets/panel.h>
#include <zvk/widgets/tabs.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "../view/view_setup.h"
#include "panel_layout.h"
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

// The panel a control is, or null: only a panel folds and scrolls.
Panel* asPanel(Widget* control) { return dynamic_cast<Panel*>(control); }

// The panel's inner area as its children are placed in it: moved up by the cells it is scrolled down by.
Rect innerAreaOf(const Widget* panel) {
    const Panel& p = *static_cast<const Panel*>(panel);
    Rect inner = p.innerArea();
    inner.top += static_cast<float>(p.scrollOffset) * cellSize;
    return inner;
}

// The cells a row's control is high: a folded panel its caption's row alone.
float rowHeight(Widget* control) {
    const Panel* panel = asPanel(control);
    return panel && panel->collapsed ? foldedCells : recordOf(control)->placement.height;
}

// A box's side walls reach back from depth -1 to -boxWallBack, so the perspective shows a wall at the edge x
// stretching toward the window's middle, as far as x / boxWallBack.
float wallReach(float x) { return std::fabs(x) - std::fabs(x) / boxWallBack; }

// Places a row's controls, children[first] to children[last - 1], side by side `above` below the inner area's top:
// a width of 0 shares what the others leave; between each two, a cell and the reach of a wall at the row's farthest
// edge from the middle, so that no two walls come closer than a cell.
void placeRow(const std::vector<Widget*>& children, std::size_t first, std::size_t last, const Rect& inner, float above) {
    const float c = cellSize, gap = c + std::max(wallReach(inner.left), wallReach(inner.right()));
    float fixed = 0;
    int shares = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float width = recordOf(children[i])->placement.width;
        fixed += width * c;
        shares += width == 0;
    }
    const float gaps = static_cast<float>(last - first - 1) * gap;
    const float share = shares ? std::max(0.0f, (inner.width - fixed - gaps) / static_cast<float>(shares)) : 0;
    float left = inner.left;
    for (std::size_t i = first; i < last; ++i) {
        const Placement& p = recordOf(children[i])->placement;
        const float width = p.width == 0 ? share : p.width * c;
        static_cast<Rect&>(*children[i]) = {left, inner.top - above, width, rowHeight(children[i]) * c};
        left += width + gap;
    }
}

// Sets the control's rectangle by a placement other than a row's.
void placeOne(ControlRecord& record) {
    const Placement& p = record.placement;
    Rect& rect = *record.control;
    if (p.kind == Placement::anchored) {
        rect = anchoredRect(p);
    } else if (p.kind == Placement::fraction) {
        const Rect inner = innerAreaOf(record.parent);
        rect = {inner.left + p.x * inner.width, inner.top - p.y * inner.height, p.width * inner.width, p.height * inner.height};
    } else if (p.kind == Placement::page) {
        rect = static_cast<const Tabs*>(record.parent)->pageArea();
    }
    const Panel* panel = asPanel(record.control);
    if (panel && panel->collapsed && p.kind != Placement::square) rect.height = foldedCells * cellSize;
}

void placeChildren(const ControlRecord& panel);

bool isRow(const Widget* child) { return recordOf(child)->placement.kind == Placement::row; }

// Whether children[i] stands beside the row control before it rather than starting a row.
bool besidePrevious(const std::vector<Widget*>& children, std::size_t i) {
    return i > 0 && isRow(children[i]) && recordOf(children[i])->placement.beside && isRow(children[i - 1]);
}

// Where the row that starts at children[first] ends.
std::size_t rowEnd(const std::vector<Widget*>& children, std::size_t first) {
    std::size_t next = first + 1;
    while (next < children.size() && besidePrevious(children, next)) ++next;
    return next;
}

// The rows of the panel's children before children[end]: how far below the inner area's top the next row starts.
float rowsAbove(const std::vector<Widget*>& children, std::size_t end) {
    float above = 0;
    for (std::size_t i = 0; i < end; i = isRow(children[i]) ? rowEnd(children, i) : i + 1)
        if (isRow(children[i])) above += (rowHeight(children[i]) + 1) * cellSize;
    return above;
}

// Places the row that starts at children[first] `above` below the inner area's top, and what lies inside its
// controls; returns where the next child is.
std::size_t placeRowAt(const ControlRecord& panel, std::size_t first, float above) {
    const std::vector<Widget*>& children = panel.children;
    const std::size_t next = rowEnd(children, first);
    placeRow(children, first, next, innerAreaOf(panel.control), above);
    for (std::size_t i = first; i < next; ++i) placeChildren(*recordOf(children[i]));
    return next;
}

// Places the panel's children in the order of adding, rows one under another a cell apart, and what lies inside them.
void placeChildren(const ControlRecord& panel) {
    const std::vector<Widget*>& children = panel.children;
    if (children.empty()) return;
    // A panel that grew, or lost rows, may scroll less far now (tabs, whose children are pages, do not scroll).
    if (Panel* scrolled = asPanel(panel.control))
        scrolled->scrollOffset = std::min(scrolled->scrollOffset, lastScrollOffset(*scrolled));
    float above = 0;
    for (std::size_t i = 0; i < children.size();) {
        ControlRecord& record = *recordOf(children[i]);
        if (record.placement.kind == Placement::row) {
            i = placeRowAt(panel, i, above);
            above += (rowHeight(record.control) + 1) * cellSize;
        } else {
            placeOne(record);
            placeChildren(record);
            ++i;
        }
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
    requestRedraw();
}

}  // namespace

void placeTree(Widget* root) {
    ControlRecord& record = *recordOf(root);
    // A row's place depends on the rows before it and the controls beside it.
    if (record.placement.kind == Placement::row) {
        const ControlRecord& panel = *recordOf(record.parent);
        const std::vector<Widget*>& children = panel.children;
        std::size_t first = static_cast<std::size_t>(std::find(children.begin(), children.end(), root) - children.begin());
        while (besidePrevious(children, first)) --first;
        placeRowAt(panel, first, rowsAbove(children, first));
        return;
    }
    placeOne(record);
    placeChildren(record);
}

float rowCells(const Widget* panel) {
    const std::vector<Widget*>& children = recordOf(panel)->children;
    float cells = 0;
    for (std::size_t i = 0; i < children.size(); i = isRow(children[i]) ? rowEnd(children, i) : i + 1)
        if (isRow(children[i])) cells += rowHeight(children[i]) + 1;
    return cells > 0 ? cells - 1 : 0;
}

int lastScrollOffset(const Panel& panel) {
    if (!panel.scrolling) return 0;
    const float below = rowCells(&panel) - panel.innerArea().height / cellSize;
    return below > 0 ? static_cast<int>(std::ceil(below - 0.001f)) : 0;
}

void anchorAt(Widget* control, const Rect& rect) {
    ControlRecord& record = *recordOf(control);
    const Anchor anchor = record.placement.kind == Placement::anchored ? record.placement.anchor : Anchor::topLeft;
    const float c = cellSize, w = rect.width, h = rect.height;
    const ViewPoint corner = viewCorner();
    const int column = static_cast<int>(anchor) % 3, line = static_cast<int>(anchor) / 3;
    // The inverse of anchoredRect: the columns and rows from the anchor's edges that put the rectangle where it is.
    const float x = column == 0 ? rect.left + corner.x : column == 1 ? rect.left + w / 2 : corner.x - w - rect.left;
    const float y = line == 0 ? corner.y - rect.top : line == 1 ? h / 2 - rect.top : rect.top - h + corner.y;
    replace(control, {Placement::anchored, false, anchor, x / c, y / c, w / c, h / c});
}

void anchorTo(Widget* control, Anchor anchor, float x, float y, float width, float height) {
    if (!finite(x) || !finite(y) || !(width >= 0) || !(height >= 0) || !finite(width) || !finite(height))
        throw "Invalid argument";
    replace(control, {Placement::anchored, false, anchor, x, y, width, height});
}

void placeInPanel(Widget* control) {
    const Rect& r = *control;  // the overlay square's fractions, as the constructors take them
    replace(control, {Placement::fraction, false, Anchor::topLeft, (r.left + 1) / 2, (1 - r.top) / 2, r.width / 2, r.height / 2});
}

void placeInRow(Widget* control, float height, float width, bool beside) {
    replace(control, {Placement::row, beside, Anchor::topLeft, 0, 0, width, height});
}

void placeAsPage(Widget* page) { replace(page, {Placement::page, false, Anchor::topLeft, 0, 0, 0, 0}); }
