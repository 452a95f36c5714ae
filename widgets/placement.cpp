// The placements that follow the view: each control placed otherwise than by the centred square, applied again
// whenever the window's size or the text scale changes, panels before the controls inside them.
#include "placement.h"

#include <zvk/widgets/anchor.h>
#include <zvk/widgets/panel.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../view/view_setup.h"
#include "widget_registry.h"

namespace {

struct Placement {
    enum Kind { anchored, fraction, row } kind;
    Widget* control;
    const Panel* panel;  // the panel of a fraction or a row
    Anchor anchor;       // of an anchored control
    float x, y, width, height;  // cells (anchored; a row's height), or fractions of the panel's inner area
};

std::vector<Placement> placements;  // in the order they were made
int placedView = -1;                // the view generation they were last applied in; -1: to be applied

bool finite(float v) { return std::isfinite(v); }

// How many panels the control lies in.
int depthOf(const Widget* control) {
    int depth = 0;
    for (const Widget* at = parentOf(control); at; at = parentOf(at)) ++depth;
    return depth;
}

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

// The rectangle of a row: below the panel's rows placed before it, one cell apart.
Rect rowRect(const Placement& p) {
    const Rect inner = p.panel->innerArea();
    float above = 0;
    for (const Placement& q : placements) {
        if (&q == &p) break;
        if (q.kind == Placement::row && q.panel == p.panel) above += (q.height + 1) * cellSize;
    }
    return {inner.left, inner.top - above, inner.width, p.height * cellSize};
}

void apply(const Placement& p) {
    Rect& rect = *p.control;
    if (p.kind == Placement::anchored) {
        rect = anchoredRect(p);
    } else if (p.kind == Placement::row) {
        rect = rowRect(p);
    } else {
        const Rect inner = p.panel->innerArea();
        rect = {inner.left + p.x * inner.width, inner.top - p.y * inner.height, p.width * inner.width, p.height * inner.height};
    }
}

// The control's placement from now on, in place of any it had.
void replace(const Placement& placement) {
    forgetPlacement(placement.control);
    placements.push_back(placement);
    placedView = -1;
    placeControls();
}

}  // namespace

void anchorTo(Widget* control, Anchor anchor, float x, float y, float width, float height) {
    if (!finite(x) || !finite(y) || !(width >= 0) || !(height >= 0) || !finite(width) || !finite(height))
        throw "Invalid argument";
    replace({Placement::anchored, control, nullptr, anchor, x, y, width, height});
}

void placeInPanel(Widget* control, const Panel* panel) {
    const Rect& r = *control;  // the overlay square's fractions, as the constructors take them
    replace({Placement::fraction, control, panel, Anchor::topLeft, (r.left + 1) / 2, (1 - r.top) / 2, r.width / 2, r.height / 2});
}

void placeInRow(Widget* control, const Panel* panel, float height) {
    replace({Placement::row, control, panel, Anchor::topLeft, 0, 0, 0, height});
}

void placeControls() {
    if (placedView == viewGeneration()) return;
    placedView = viewGeneration();
    int deepest = 0;
    for (const Placement& p : placements) deepest = std::max(deepest, depthOf(p.control));
    for (int depth = 0; depth <= deepest; ++depth)
        for (const Placement& p : placements)
            if (depthOf(p.control) == depth) apply(p);
}

void forgetPlacement(const Widget* widget) {
    placements.erase(std::remove_if(placements.begin(), placements.end(),
                                    [widget](const Placement& p) { return p.control == widget || p.panel == widget; }),
                     placements.end());
}
